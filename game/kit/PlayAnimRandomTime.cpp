/*
 * Interrupts an idle animation with a randomly chosen extra one, on a repeating timer or on a
 * click. StartProp hooks the complete event, settles the idle name and sets up one of the two
 * triggers, and both end in PlayDBAmin. OnComplete restores the idle animation. The two ends are
 * tied by lastAnimName: a completion counts only when it carries that name.
 */
#include "game/kit/PlayAnimRandomTime.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Waits.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/kit/AnimChoice.h"
#include "game/interaction/MyCollButton.h"

// StartProp is virtual, so a derived class can change the set-up without overriding Start.
void PlayAnimRandomTime::Start() { StartProp(); }

void PlayAnimRandomTime::StartProp() {
    UAC.Reset(GetComponentInChildren<eng::Armature>());
    if (UAC) {
        UAC->AddEventListener(eng::AnimationEvent::kComplete, [this](const eng::AnimationEvent& e) { OnComplete(e); },
                              this);
        if (startAnimName.empty()) startAnimName = IdleAnimName(*UAC);
        if (!startAnimName.empty()) UAC->Play(startAnimName);
    }
    if (randomPlay) {
        StartCoroutine(PlayOnTimer());
        // In timer mode no button is looked up or added.
        return;
    }
    MyCollButton* button = GetComponent<MyCollButton>();
    if (!button) button = gameObject()->AddComponent<MyCollButton>();
    button->OnPressClick.Add(this, [this] { PlayDBAmin(); });
}

eng::Routine PlayAnimRandomTime::PlayOnTimer() {
    // Counts timer rounds, not animations: a round that finds the prop busy is dropped but still
    // used up. 0 or a negative other than -1 gives no rounds.
    for (int played = 0; loopsTimes == -1 || played < loopsTimes; ++played) {
        co_await eng::WaitForSeconds(eng::Random::Range(delayTime1, delayTime2));
        PlayDBAmin();
    }
}

void PlayAnimRandomTime::PlayDBAmin() {
    // The prop counts as idle while its last animation is the idle one. An empty list must stop
    // here, since an index is drawn from it below.
    if (!UAC || animNames.empty() || UAC->lastAnimationName() != startAnimName) return;
    if (playSoundType != SoundType::none) {
        // The delayed call captures this copy instead of the object, so it does not depend on the
        // prop still existing.
        const SoundType sound = playSoundType;
        CoroutineUtils::StartCoroutine_z(
            DelayToInvoke::DelayToInvokeDo([sound] { AudioManager::Instance()->PlaySound(sound); }, soundDely));
    }
    // Raised before the draw, so listeners still see the previous lastAnimName.
    onTargetAnimPlay.Invoke();
    lastAnimName = animNames[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(animNames.size())))];
    if (eng::AnimationState* state = UAC->FadeIn(lastAnimName, kFadeIn)) state->set_playTimes(1);
}

void PlayAnimRandomTime::PlayDBAmin(const std::string& animName) {
    // Set so that OnComplete recognises this animation and returns to idle after it.
    lastAnimName = animName;
    if (UAC) UAC->Play(animName, 1);
}

void PlayAnimRandomTime::OnComplete(const eng::AnimationEvent& e) {
    if (e.animationName != lastAnimName) return;
    onAnimBackPlay.Invoke();
    // Zero play times keeps the idle animation looping.
    if (eng::AnimationState* state = UAC->Play(startAnimName)) state->set_playTimes(0);
}

void PlayAnimRandomTime::Reflect(eng::FieldTable<PlayAnimRandomTime>& t) {
    t.Field("startAnimName", &PlayAnimRandomTime::startAnimName)
        .Field("animNames", &PlayAnimRandomTime::animNames)
        .Field("randomPlay", &PlayAnimRandomTime::randomPlay)
        .Field("delayTime1", &PlayAnimRandomTime::delayTime1)
        .Field("delayTime2", &PlayAnimRandomTime::delayTime2)
        .Field("loopsTimes", &PlayAnimRandomTime::loopsTimes)
        .Field("playSoundType", &PlayAnimRandomTime::playSoundType)
        .Field("soundDely", &PlayAnimRandomTime::soundDely);
}
