/*
 * Each press flips isOpenWater_, kills both tweens and starts the new phase. Opening chains two of
 * them, the stream first and then the puddle from its completion callback; closing hides the
 * stream at once and shrinks the puddle.
 */
#include "game/rooms/WaterPool.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/MyCollButton.h"

void WaterPool::Start() {
    // Without scene references, the first child is the water and the second the puddle.
    if (!water && transform()->childCount() > 0) water.Reset(transform()->GetChild(0));
    if (!pool && transform()->childCount() > 1) pool.Reset(transform()->GetChild(1));
    if (!water || !pool) return;
    // Read before the puddle is scaled to zero below, or its smallest size would be lost.
    startPoolScale_ = pool->localScale();
    water->set_localScale({1, 0, 1});
    pool->set_localScale({0, 0, 0});
    if (auto* button = GetComponent<MyCollButton>()) button->OnPressClick.Add(this, [this] { Toggle(); });
}

void WaterPool::Toggle() {
    if (!water || !pool) return;
    waterTween_.Kill();
    poolTween_.Kill();
    isOpenWater_ = !isOpenWater_;
    if (isOpenWater_) TurnOn();
    else TurnOff();
}

void WaterPool::TurnOn() {
    eng::Ref<WaterPool> self(this);
    waterTween_ = eng::DOScaleY(water.get(), 1, kRunSeconds).OnComplete([self] {
        if (!self || !self->pool) return;
        eng::Transform* puddle = self->pool.get();
        // A puddle that has gone starts at its smallest size; one caught while drying grows on
        // from its present size.
        if (puddle->localScale() == eng::Vector3(0)) puddle->set_localScale(self->startPoolScale_);
        self->poolTween_ = eng::DOScale(puddle, 1.0f, kPuddleSeconds);
    });
}

void WaterPool::TurnOff() {
    water->set_localScale({1, 0, 1});
    eng::Ref<WaterPool> self(this);
    poolTween_ = eng::DOScale(pool.get(), startPoolScale_, kPuddleSeconds).OnComplete([self] {
        if (self && self->pool) self->pool->set_localScale({0, 0, 0});
    });
}

void WaterPool::Reflect(eng::FieldTable<WaterPool>& t) {
    t.Field("water", &WaterPool::water).Field("pool", &WaterPool::pool);
}
