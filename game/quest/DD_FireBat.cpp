/*
 * Runs two tweens on the bat: a steady rise to kTopY and a sway in which each finished leg starts
 * the next. The sway has no end of its own, so the end of the rise must stop it before the bat
 * returns to the pool.
 */
#include "game/quest/DD_FireBat.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"

void DD_FireBat::Reflect(eng::FieldTable<DD_FireBat>& t) { t.Field("speed", &DD_FireBat::speed); }

void DD_FireBat::PlayAnim() {
    const float side = eng::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    const float width = eng::Random::Range(1.5f, 3.0f);
    const float startX = transform()->position().x;
    SwayTo(startX + side * width, startX);
    const float y = transform()->position().y;
    riseTween_.Kill();
    // Distance over speed keeps the pace equal from any height: from y -4 it is 10 units at 2 a
    // second, so 5 s.
    riseTween_ = eng::DOMoveY(transform(), kTopY, std::abs(kTopY - y) / kRiseSpeed).SetEase(eng::Ease::Linear).OnComplete([self = eng::Ref<DD_FireBat>(this)] {
        if (!self) return;
        self->moveXTween.Kill();
        GameObjectPool::Instance()->MyDestory(self->gameObject());
    });
}

void DD_FireBat::SwayTo(float x, float otherX) {
    moveXTween.Kill();
    moveXTween = eng::DOMoveX(transform(), x, eng::Random::Range(1.5f, 2.0f))
                     .SetEase(eng::Ease::InOutSine)
                     .OnComplete([self = eng::Ref<DD_FireBat>(this), x, otherX] {
                         if (self) self->SwayTo(otherX, x);
                     });
}
