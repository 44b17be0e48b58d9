/*
 * Rocks the prop through a chain of rotation tweens, each started when the one before completes.
 * rock_ holds the newest leg, so killing it halts the chain.
 */
#include "game/kit/ClicktoRock.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void ClicktoRock::Start() {
    collButton.Reset(OwnButton(*this, false));
    if (collButton) collButton->OnPressClick.Add(this, [this] { Tapped(); });
}

void ClicktoRock::RotateTo(float z, float seconds, int loops, std::function<void()> then) {
    rock_ = eng::DOLocalRotate(transform(), {0, 0, z}, seconds).SetEase(eng::Ease::Linear);
    if (loops > 1) rock_.SetLoops(loops, eng::LoopType::Yoyo);
    if (then) rock_.OnComplete(std::move(then));
}

void ClicktoRock::Tapped() {
    eng::Ref<ClicktoRock> self(this);
    if (!isplay) {
        isplay = true;
        // From 0 to 15 in 0.5 s, two yoyo loops of 0.6 s (to -15, back to 15), then home in 0.5 s:
        // 2.2 s in all.
        RotateTo(kAngle, 0.5f, 1, [self] {
            if (self)
                self->RotateTo(-kAngle, 0.6f, 2, [self] {
                    if (self) self->RotateTo(0, 0.5f, 1, nullptr);
                });
        });
        return;
    }
    // The rocking in progress stops where it is, so that only the way home moves the prop.
    rock_.Kill();
    // isplay clears on arrival only, so a tap during the way home restarts the way home.
    RotateTo(0, 0.5f, 1, [self] {
        if (!self) return;
        eng::Tweens::Kill(self->transform());
        self->isplay = false;
    });
}
