#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

// Scrolls the house view's camera up and down under the primary pointer; on release it coasts
// on, or springs back to 6.6 or 0.97 when it stands beyond them. Only a press on the view itself
// scrolls it: one that starts outside the camera's viewport or on a UI element (the carousel,
// the buttons) belongs to them.
class CamCtrl : public eng::MonoBehaviour {
public:
    bool canMoveCam = true;
    eng::Ref<eng::Transform> ldTf;
    eng::Ref<eng::Transform> ruTf;
    eng::Vector3 lastRefPos{0, 0, 0};
    eng::Vector3 nowRefPos{0, 0, 0};
    eng::Vector3 disBetweenFrame{0, 0, 0};
    eng::Tween camMoveTween;

    void Update() override;

    static void Reflect(eng::FieldTable<CamCtrl>& t);

private:
    eng::Vector3 PointerWorld() const;
    bool PressIsOnView() const;
    float Clamp(float y) const;
    void Release();

    bool dragging_ = false;
};
