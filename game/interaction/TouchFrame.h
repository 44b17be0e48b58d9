#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/framework/MonoSingleton.h"
#include "game/interaction/TouchItem.h"

// The per-frame touch router: every new finger goes to the first free touchable item under it (a
// 3D ray from the main camera) or else to the side-scrolling camera; held items follow their
// finger and get their release and click.
class TouchFrame : public MonoSingleton<TouchFrame> {
public:
    std::vector<eng::Ref<TouchItem>> pressedTouchItems;
    int fingerCount = 0;
    float left_Area_S = 0;
    float right_Area_S = 0;
    float centerX_S = 0;
    int touchCount = 0;
    bool allTouchCanUse = true;
    bool touchItemCanUse = true;
    eng::Ref<eng::GameObject> raycast;

    void SetAllTouchCanUse(bool canUse) { allTouchCanUse = canUse; }
    void SetTouchItemCanUse(bool canUse) { touchItemCanUse = canUse; }
    // Hands a finger that is down to an item. False (and nothing changes) when that finger is no
    // longer down; the caller then drops the item itself.
    bool AddTouchItem_Down(TouchItem* hitTouchItem, int fingerID);
    // Takes the finger away from an item (a forced release, or the giver's half of a hand-over).
    void RemoveTouchItem_Up(TouchItem* hitTouchItem);
    // Forced release of every held item, each dropped where it is now (a scene switch starts).
    void RemoveAllTouchItems_Up();

    void Start() override;
    void Update() override;

    static void Reflect(eng::FieldTable<TouchFrame>& t);

private:
    void FitScreenAreas();
    void TouchHeld(const eng::Touch& touch);
    void ReleaseEnded(int fingerId);
    void TouchBegan(const eng::Touch& touch);
    // True when the hit was claimed by a draggable item, so the camera must not see the touch.
    bool ClaimAlongRay(const eng::Touch& touch);
    void MeetArea(TouchItem* area);
    void ClickButtonBehindArea(eng::BoxCollider* collider);
    void Claim(TouchItem* item, const eng::Touch& touch);
    // The steps every claim shares: the item follows the finger from where the finger is now.
    void Hold(TouchItem* item, int fingerId, const eng::Vector2& screen);
    // The steps every release shares: the item follows no finger and hears its touch-up.
    static void LetGo(TouchItem* item);
    void ReleaseAll();
    void RestoreAreas();
    TouchItem* FindPressed(int fingerId) const;
    bool IsPressed(const TouchItem* item) const;
    eng::Vector3 FingerWorld(const eng::Vector2& screen) const;

    std::vector<eng::Ref<eng::GameObject>> areasThisFrame_;
};
