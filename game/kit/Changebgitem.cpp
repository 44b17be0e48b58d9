/*
 * Keeps one scale tween at a time in tweener, switching between the endless pulse and a single
 * press or release tween that leads back into it. The picture changes on release, not on press.
 */
#include "game/kit/Changebgitem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/kit/ChangeBG.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void Changebgitem::Start() {
    changeBG.Reset(GetComponentInParent<ChangeBG>());
    Pulse();
    collButton.Reset(OwnButton(*this, false));
    if (!collButton) return;
    collButton->OnPressDown.Add(this, [this] { ScaleThenPulse(kPulseScale); });
    collButton->OnPressUp.Add(this, [this] {
        if (changeBG) changeBG->ChangeSp(isleft);
        ScaleThenPulse(1);
    });
}

void Changebgitem::Pulse() {
    tweener = eng::DOScale(transform(), kPulseScale, kPulseSeconds).SetLoops(-1, eng::LoopType::Yoyo);
}

void Changebgitem::ScaleThenPulse(float to) {
    // The pulse loops without end, so it must be killed or two tweens would set the scale
    // together.
    tweener.Kill();
    // The callback holds a reference it can test, because the arrow may be gone when the tween
    // completes.
    eng::Ref<Changebgitem> self(this);
    tweener = eng::DOScale(transform(), to, kPulseSeconds).OnComplete([self] {
        if (self) self->Pulse();
    });
}
