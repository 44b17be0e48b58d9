/*
 * Items entering or leaving the receptor move its parent cart through a single tween handle,
 * ride_. GoDown and Ride each kill the current ride before starting another, and both do nothing
 * while the cart is held.
 */
#include "game/rooms/UpDown.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/rooms/KuangChe.h"

void UpDown::Start() {
    Vessel::Start();
    if (eng::Transform* above = transform()->parent()) cart_.Reset(above->gameObject()->GetComponent<KuangChe>());
    if (!cart_) {
        eng::Debug::LogError("UpDown " + gameObject()->name() + ": its parent is no KuangChe, it stays put");
        return;
    }
    onChildAdded.Add(this, [this](Goods*) { GoDown(); });
    onChildRemoved.Add(this, [this](Goods*) { Ride(); });
    cart_->MyOnTouchDown.Add(this, [this] { ride_.Kill(); });
}

void UpDown::GoDown() {
    if (!cart_ || !cart_->left_Tf || cart_->touchOn) return;
    ride_.Kill();
    // The end's local y is used directly as the cart's target, so both must share one parent
    // space.
    ride_ = eng::DOLocalMoveY(cart_->transform(), cart_->left_Tf->localPosition().y, kDownSeconds)
                .SetEase(eng::Ease::Linear);
}

void UpDown::Ride() {
    if (!cart_ || !cart_->right_Tf || cart_->touchOn) return;
    ride_.Kill();
    ride_ = eng::DOLocalMoveY(cart_->transform(), cart_->right_Tf->localPosition().y, kRideSeconds)
                .SetEase(eng::Ease::Linear)
                .SetLoops(-1, eng::LoopType::Yoyo);
}

void UpDown::Reflect(eng::FieldTable<UpDown>& t) { t.Inherit<Vessel>(); }
