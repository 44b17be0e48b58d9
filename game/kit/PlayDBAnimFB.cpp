/*
 * Runs one animation alternately forwards and backwards, one run per click. PlayDBAmin starts a
 * run, locks itself through isPlayDone and flips isForword at once; OnComplete unlocks it. During
 * a run isForword therefore already holds the direction of the next one.
 */
#include "game/kit/PlayDBAnimFB.h"

#include "engine/core/GameObject.h"
#include "game/interaction/TouchItem.h"
#include "game/kit/AnimChoice.h"
#include "game/kit/PlayBackwardFromProgress.h"

void PlayDBAnimFB::Start() {
    UAC.Reset(GetComponentInChildren<eng::Armature>());
    if (UAC) {
        UAC->AddEventListener(eng::AnimationEvent::kComplete, [this](const eng::AnimationEvent&) { OnComplete(); },
                              this);
        if (startAnimName.empty()) startAnimName = IdleAnimName(*UAC);
        if (!startAnimName.empty()) UAC->FadeIn(startAnimName, kFadeIn);
    }
    if (TouchItem* item = GetComponent<TouchItem>()) item->MyOnTouchClick.Add(this, [this] { PlayDBAmin(); });
}

void PlayDBAnimFB::PlayDBAmin() {
    if (!isPlayDone || !UAC) return;
    UAC->Stop();
    // The backward run starts at progress 1, the end of the animation, and makes one pass.
    const eng::AnimationState* state =
        isForword ? UAC->FadeIn(animName, kFadeIn, 1) : PlayBackwardFromProgress(*UAC, animName, 1, 1);
    // An animation the armature lacks never completes, so it must not lock the toggle.
    if (!state) return;
    isPlayDone = false;
    isForword = !isForword;
}

void PlayDBAnimFB::OnComplete() {
    // Raised while isPlayDone is still false after a run, so a listener that calls PlayDBAmin from
    // here is ignored.
    onAnimFinished.Invoke(isForword);
    isPlayDone = true;
}

void PlayDBAnimFB::Reflect(eng::FieldTable<PlayDBAnimFB>& t) {
    t.Field("startAnimName", &PlayDBAnimFB::startAnimName)
        .Field("animName", &PlayDBAnimFB::animName)
        .Field("isForword", &PlayDBAnimFB::isForword);
}
