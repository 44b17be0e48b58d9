/*
 * Flips a flag on each click and applies it to the particle system. Start applies the scene's flag
 * once as well, so flag and particles agree before the first tap.
 */
#include "game/kit/ClickPlayEffect.h"

#include "engine/core/GameObject.h"

void ClickPlayEffect::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] {
        isPlay = !isPlay;
        ChangeParStates();
    });
    ChangeParStates();
}

void ClickPlayEffect::ChangeParStates() {
    if (!par) return;
    if (isPlay) par->Play();
    else par->Stop();
}

void ClickPlayEffect::Reflect(eng::FieldTable<ClickPlayEffect>& t) {
    t.Inherit<MyCollButton>();
    t.Field("par", &ClickPlayEffect::par).Field("isPlay", &ClickPlayEffect::isPlay);
}
