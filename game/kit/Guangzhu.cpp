/*
 * Chains random height tweens without end, each completion starting the next.
 */
#include "game/kit/Guangzhu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"

void Guangzhu::Pulse() {
    scale = eng::Random::Range(10, 100);
    cost = eng::Random::Range(30, 60);
    // The tween can outlast the component. A draw of 50 and 45 means height 0.5 in 0.45 s.
    eng::Ref<Guangzhu> self(this);
    eng::DOScaleY(transform(), static_cast<float>(scale) / 100, static_cast<float>(cost) / 100)
        .SetEase(eng::Ease::Linear)
        .OnComplete([self] {
            if (self) self->Pulse();
        });
}
