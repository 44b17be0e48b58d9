#include "game/rooms/Youyongquan.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/Goods.h"
#include "game/interaction/WaterVessel.h"

void Youyongquan::Start() {
    Vessel::Start();
    if (eng::Transform* above = transform()->parent()) ring_.Reset(above->gameObject()->GetComponentInParent<Goods>());
    onChildAdded.Add(this, [this](Goods*) {
        if (RingInWater()) Bob(kBobHeight);
        else StopBob();
    });
    onChildRemoved.Add(this, [this](Goods*) { StopBob(); });
    if (!ring_) return;
    ring_->MyOnTouchDown.Add(this, [this] {
        if (settle_) StopCoroutine(settle_);
        StopBob();
    });
    ring_->MyOnTouchUp.Add(this, [this] {
        if (settle_) StopCoroutine(settle_);
        settle_ = StartCoroutine(BobAfterRelease());
    });
}

bool Youyongquan::RingInWater() const {
    return ring_ && dynamic_cast<WaterVessel*>(ring_->parentVessel.get()) != nullptr;
}

void Youyongquan::Bob(float by) {
    if (!ring_) return;
    // One bob at a time: a second rider must not leave an older bob running for good.
    StopBob();
    eng::Transform* t = ring_->transform();
    // The ring's own vertical handle carries the bob, so the water's idle bob and a later landing
    // replace it instead of fighting it.
    ring_->moveY_Tween.Kill();
    tweener = eng::DOLocalMoveY(t, t->localPosition().y + by, kBobSeconds)
                  .SetEase(eng::Ease::Linear)
                  .SetLoops(-1, eng::LoopType::Yoyo);
    ring_->moveY_Tween = tweener;
}

void Youyongquan::StopBob() { tweener.Kill(); }

eng::Routine Youyongquan::BobAfterRelease() {
    co_await eng::WaitForSeconds(kSettleSeconds);
    if (RingInWater() && itemCount > 0) Bob(-kBobHeight);
    else StopBob();
}

void Youyongquan::Reflect(eng::FieldTable<Youyongquan>& t) { t.Inherit<Vessel>(); }
