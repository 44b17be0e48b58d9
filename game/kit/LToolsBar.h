#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/LToolsEnum.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SceneNameType.h"

class LToolItem;

// The tool bar at the left edge of the screen: one slot per collected quest item, newest on top.
// It slides open and shut, closes itself ten seconds after the last touch, and lives in the main
// scene's UI across every scene.
class LToolsBar : public MonoSingleton<LToolsBar>, public eng::IPointerDownHandler {
public:
    static constexpr float kOpenX = 200;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kAutoCloseSeconds = 10;
    static constexpr float kListPadding = 70;  // above the first slot and below the last, together
    static constexpr float kSlotSpacing = 14.06f;
    static constexpr const char* kSlotPoolKey = "LtoolItem";

    eng::Ref<eng::GameObject> lToolItenObj;  // the slot template
    eng::Ref<eng::Button> openClose_Btn;
    eng::Ref<eng::Image> openCloseBtn_Img;
    std::string openBtn_Spr;
    std::string closeBtn_Spr;
    bool isOpen = false;
    eng::Tween open_Tween;
    eng::Tween close_Tween;
    eng::Tween btnScale_Tween;
    eng::Ref<eng::ScrollRect> scrollRect;
    std::vector<eng::Ref<LToolItem>> toolsInLBar;
    std::string toyTemplate = "LToy";
    eng::Ref<eng::GameObject> toy;  // the drag-proxy template
    eng::Ref<eng::RectTransform> content;
    float lToolItemHeight = 0;
    eng::RoutineHandle closeBanshi_Corotine;

    void Start() override;
    void OnPointerDown(eng::PointerEventData& eventData) override;

    LToolItem* InitLTools(LToolsEnum tool);
    // A slot for a newly collected item, on top; a closed bar's button pulses to say so.
    void PutInBar(LToolsEnum tool);
    // The item's slot leaves the list (it is being dragged out).
    void PutOutBar(LToolsEnum tool);
    // A slot that left the list goes back to the pool; the list is refitted.
    void ReturnSlot(LToolItem* slot);
    void OpenCloseBan(bool open, float duration);
    void ShowHideLToolBan(bool show);
    void CloseBanshi_Coro();
    void Fit();
    void SetScrollCanUse(bool canUse);
    void DestroyLtoolItem(LToolsEnum tool);
    // Whether the slot is in the list now.
    bool Holds(const LToolItem* slot) const;

    // Where a thing flies to reach the bar: the open-close button's point in the room, carried
    // along by the camera. WorldPoint is that point now.
    eng::Transform* FlyTarget();
    eng::Vector3 WorldPoint() const;

    static void Reflect(eng::FieldTable<LToolsBar>& t);

private:
    void StartBobbing(const char* child, float by);
    void OnLoadSceneDone(SceneNameType scene);
    void RebuildSavedSlots();
    void StopPulse();
    void Forget(const LToolItem* slot);

    eng::Ref<eng::GameObject> flyTarget_;
    eng::Tween upArrows_, downArrows_;
};
