#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/MonoSingleton.h"

// The map of the maker's other apps: pins over an endless row of background tiles, panned by
// dragging with a short glide after release. It is dormant: ShowBigMap does nothing, and only
// ContinueShow, which nothing calls, would open it.
class BigMap : public MonoSingleton<BigMap> {
public:
    static constexpr eng::Vector3 kAwayPosition{0, 0, 100};
    static constexpr float kGlideDistance = 5.0f;
    static constexpr float kGlideSecondsPerPixel = 0.3f;

    eng::Ref<eng::Button> back_Btn;
    eng::Vector3 mainCamPos{0, 0, 0};
    eng::Ref<eng::GameObject> BMCam;
    eng::Vector2 startRefPos{0, 0}, lastRefPos{0, 0}, nowRefPos{0, 0};
    std::vector<eng::Ref<eng::BoxCollider>> mapeItems;
    eng::Tween camTween;
    float disBetweenFrame = 0;

    void ShowBigMap() {}
    void ContinueShow();
    void BackToScene();
    // The pointer went down and came up without moving.
    bool PressedWithoutMoving() const { return startRefPos == nowRefPos; }

    void Start() override;
    void Update() override;

    static void Reflect(eng::FieldTable<BigMap>& t);

private:
    void Pan();
    void ShowTilesComingIntoView();
    std::vector<eng::Ref<eng::BoxCollider>> tiles_;
    std::vector<const eng::BoxCollider*> seen_, seenNow_;
};

// One background tile: when it comes into view at an end of the row, the tile of the other end
// moves over to this side, so the row never ends.
class BM_Bg : public eng::MonoBehaviour {
public:
    eng::Ref<eng::BoxCollider> coll;

    void OnBecameVisible();
    static void Reflect(eng::FieldTable<BM_Bg>& t);
};

// The map's own back button.
class BM_Back : public eng::MonoBehaviour {
public:
    void OnMouseUpAsButton() override;
    static void Reflect(eng::FieldTable<BM_Back>&) {}
};

// The map's rating sign: it does nothing.
class BM_HaoPing : public eng::MonoBehaviour {
public:
    void OnMouseUpAsButton() override {}
    static void Reflect(eng::FieldTable<BM_HaoPing>&) {}
};
