/*
 * Starts an animation of a list on each click without waiting for the previous one to end. The
 * click comes from the object's own button, which is added when there is none. PlayDBAmin picks
 * the index, then fades in the animation, requests a sound and raises the event.
 */
#include "game/kit/PlayAnimRandom_Click.h"

#include "engine/core/GameObject.h"
#include "game/kit/AnimChoice.h"
#include "game/interaction/MyCollButton.h"

void PlayAnimRandom_Click::Start() {
    UAC.Reset(GetComponentInChildren<eng::Armature>());
    MyCollButton* button = GetComponent<MyCollButton>();
    if (!button) button = gameObject()->AddComponent<MyCollButton>();
    button->OnPressClick.Add(this, [this] { PlayDBAmin(); });
}

void PlayAnimRandom_Click::PlayDBAmin() {
    const int next = NextAnimIndex(animNames.size(), isPlayInOrder, nowPlayIndex);
    // With nothing to choose, the stored index stays and neither sound nor event follows.
    if (next < 0) return;
    nowPlayIndex = next;
    // Without an armature the sound and the event still go ahead.
    if (UAC) UAC->FadeIn(animNames[static_cast<size_t>(next)], kFadeIn);
    PlayRandomSoundLater(*this, soundType, delayAudio);
    onTargetAnimPlay.Invoke();
}

void PlayAnimRandom_Click::Reflect(eng::FieldTable<PlayAnimRandom_Click>& t) {
    t.Field("animNames", &PlayAnimRandom_Click::animNames)
        .Field("isPlayInOrder", &PlayAnimRandom_Click::isPlayInOrder)
        .Field("nowPlayIndex", &PlayAnimRandom_Click::nowPlayIndex)
        .Field("soundType", &PlayAnimRandom_Click::soundType)
        .Field("delayAudio", &PlayAnimRandom_Click::delayAudio);
}
