/*
 * Pulses the light's scale up to endLightScale and back with a single endless tween, built at the
 * first enable, restarted at every enable and rewound at every disable.
 */
#include "game/magic/EH_LightScale.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/FindHelper.h"

eng::Transform* EH_LightScale::LightTf() {
    if (!_lightTf) _lightTf.Reset(FindHelper::FindChild(transform(), "light"));
    return _lightTf.get();
}

void EH_LightScale::OnEnable() {
    if (!scaleTween) {
        // The random duration (0.9 to 1.3 seconds each way) and delay keep neighbouring lights out
        // of step.
        scaleTween = eng::DOScale(LightTf(), endLightScale, eng::Random::Range(0.9f, 1.3f))
                         .SetDelay(eng::Random::Range(0.0f, 0.3f))
                         .SetEase(eng::Ease::InOutSine)
                         .SetLoops(-1, eng::LoopType::Yoyo)
                         .SetAutoKill(false)
                         .Pause();
    }
    scaleTween.Restart();
}

void EH_LightScale::OnDisable() { scaleTween.Rewind(); }
