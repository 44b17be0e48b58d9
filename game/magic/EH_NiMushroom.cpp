/*
 * Flips isShow at each tap and lets the armature's completion events do the rest: opening runs
 * from zhang through dj to hd, closing ends with the armature inactive. canClick stays false from
 * the tap until dj or the backward zhang completes.
 */
#include "game/magic/EH_NiMushroom.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "game/kit/PlayBackwardFromProgress.h"

void EH_NiMushroom::Start() {
    MyCollButton::Start();
    UAC.Reset(GetComponentInChildren<eng::Armature>(true));
    if (!UAC) return;
    UAC->AddEventListener(eng::AnimationEvent::kComplete,
                          [this](const eng::AnimationEvent& e) { AnimationDone(e.animationName); }, this);
    OnPressClick.Add(this, [this] { Tap(); });
    UAC->gameObject()->SetActive(false);
}

void EH_NiMushroom::Tap() {
    canClick = false;
    isShow = !isShow;
    if (isShow) {
        UAC->gameObject()->SetActive(true);
        UAC->Play("zhang", 1);
    } else {
        PlayBackwardFromProgress(*UAC, "zhang", 0, 1);
    }
}

void EH_NiMushroom::AnimationDone(const std::string& animationName) {
    // Opening and closing end under the same animation name, so isShow, already flipped by the
    // tap, tells them apart.
    if (animationName == "zhang" && !isShow) {
        canClick = true;
        UAC->gameObject()->SetActive(false);
    } else if (animationName == "zhang") {
        UAC->FadeIn("dj", kFadeIn, 1);
    } else if (animationName == "dj") {
        canClick = true;
        UAC->FadeIn("hd", kFadeIn);
    }
}
