/*
 * Update turns vertical pointer movement into camera movement while a drag that began on the view
 * lasts, and Release then starts one tween from where the camera stands. The last pointer step,
 * kept in disBetweenFrame, carries the speed of the drag into that tween. A new press kills the
 * tween and takes over.
 */
#include "game/shell/CamCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"

namespace {

constexpr float kTop = 6.6f;
constexpr float kBottom = 0.97f;
constexpr float kBottomTime = 0.0485f;
constexpr float kCoastSpeed = 20;
constexpr float kCoastFactor = 8;

}  // namespace

// Measured through the reference camera when there is one; a camera that moved with the drag would
// shift the measured point as well.
eng::Vector3 CamCtrl::PointerWorld() const {
    eng::Camera* ref = MyGlobal::Instance()->referenceCamera.get();
    if (!ref) ref = eng::Camera::main();
    return ref ? ref->ScreenToWorldPoint(eng::Input::mousePosition()) : eng::Vector3{0, 0, 0};
}

bool CamCtrl::PressIsOnView() const {
    if (MyGlobal::LoadingMaskOn()) return false;
    const eng::Vector3 p = eng::Input::mousePosition();
    const eng::Camera* own = GetComponent<eng::Camera>();
    if (own && !own->pixelRect().Contains({p.x, p.y})) return false;
    return !DontDestory::IsPointerHitUI({p.x, p.y});
}

// ruTf gives the lowest y and ldTf the highest; an unset marker leaves its side open.
float CamCtrl::Clamp(float y) const {
    if (ruTf) y = std::max(y, ruTf->position().y);
    if (ldTf) y = std::min(y, ldTf->position().y);
    return y;
}

void CamCtrl::Update() {
    if (!canMoveCam) return;
    if (eng::Input::GetMouseButtonDown(0) && PressIsOnView()) {
        dragging_ = true;
        // A tween still running would go on writing the position against the drag.
        camMoveTween.Kill();
        lastRefPos = nowRefPos = PointerWorld();
    }
    if (!dragging_) return;
    if (eng::Input::GetMouseButton(0)) {
        nowRefPos = PointerWorld();
        eng::Vector3 p = transform()->position();
        // The camera moves opposite to the pointer, so the picture follows the finger.
        p.y = Clamp(p.y - (nowRefPos.y - lastRefPos.y));
        transform()->set_position(p);
        disBetweenFrame = lastRefPos - nowRefPos;
        lastRefPos = nowRefPos;
    }
    if (eng::Input::GetMouseButtonUp(0)) {
        dragging_ = false;
        Release();
    }
}

void CamCtrl::Release() {
    const eng::Vector3 p = transform()->position();
    eng::Vector3 target = p;
    float duration = 0;
    if (p.y > kTop) {
        target.y = kTop;
        duration = (p.y - kTop) / kCoastSpeed;
    } else if (p.y < kBottom) {
        target.y = kBottom;
        duration = kBottomTime;
    } else {
        // A last step of 0.25 coasts 8 * 0.25 = 2 units, which takes 2 / 20 = 0.1 s.
        target.y = Clamp(p.y + kCoastFactor * disBetweenFrame.y);
        duration = std::abs(target.y - p.y) / kCoastSpeed;
    }
    camMoveTween = eng::DOMove(transform(), target, duration);
}

void CamCtrl::Reflect(eng::FieldTable<CamCtrl>& t) {
    t.Field("canMoveCam", &CamCtrl::canMoveCam).Field("ldTf", &CamCtrl::ldTf).Field("ruTf", &CamCtrl::ruTf);
}
