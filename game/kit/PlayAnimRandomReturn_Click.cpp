/*
 * Plays one animation of a list per click, then puts the armature back on the one it started with.
 * PlayDBAmin stores the chosen index and clears canClick once the animation has started;
 * OnComplete uses that index to recognise its end and sets canClick again.
 */
#include "game/kit/PlayAnimRandomReturn_Click.h"

#include "engine/core/GameObject.h"
#include "game/kit/AnimChoice.h"

void PlayAnimRandomReturn_Click::Start() {
    MyCollButton::Start();
    UAC.Reset(GetComponentInChildren<eng::Armature>());
    if (UAC) {
        // Read before the click handler is added, so no list animation can be taken for the idle
        // one.
        startAnimName = IdleAnimName(*UAC);
        UAC->AddEventListener(eng::AnimationEvent::kComplete, [this](const eng::AnimationEvent& e) { OnComplete(e); },
                              this);
    }
    OnPressClick.Add(this, [this] { PlayDBAmin(); });
}

void PlayAnimRandomReturn_Click::PlayDBAmin() {
    const int next = NextAnimIndex(animNames.size(), isPlayInOrder, nowPlayIndex);
    // Leaving here keeps both nowPlayIndex and canClick unchanged.
    if (next < 0 || !UAC) return;
    nowPlayIndex = next;
    // An animation the armature lacks never completes; the prop then stays tappable.
    canClick = UAC->Play(animNames[static_cast<size_t>(next)], 1) == nullptr;
    PlayRandomSoundLater(*this, soundType, delayAudio);
}

void PlayAnimRandomReturn_Click::OnComplete(const eng::AnimationEvent& e) {
    // The index is also a table field and defaults to 0, which is already out of range for an
    // empty list.
    if (nowPlayIndex < 0 || static_cast<size_t>(nowPlayIndex) >= animNames.size()) return;
    // Completions of animations other than the chosen one must not unlock the prop.
    if (e.animationName != animNames[static_cast<size_t>(nowPlayIndex)]) return;
    UAC->Play(startAnimName);
    canClick = true;
}

void PlayAnimRandomReturn_Click::Reflect(eng::FieldTable<PlayAnimRandomReturn_Click>& t) {
    t.Inherit<MyCollButton>();
    t.Field("animNames", &PlayAnimRandomReturn_Click::animNames)
        .Field("isPlayInOrder", &PlayAnimRandomReturn_Click::isPlayInOrder)
        .Field("nowPlayIndex", &PlayAnimRandomReturn_Click::nowPlayIndex)
        .Field("soundType", &PlayAnimRandomReturn_Click::soundType)
        .Field("delayAudio", &PlayAnimRandomReturn_Click::delayAudio);
}
