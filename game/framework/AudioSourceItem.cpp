/*
 * Each play goes through Take, which raises the generation and sets audioname, and then StartPlay,
 * directly or after a delay routine. It ends either in WatchEnd, which sees the source stop,
 * raises OnComplete and releases the player, or in StopImmediately, which cancels the routines and
 * leaves the freeing to ReleaseLater. Both ends raise the generation again, so handles to the
 * finished play go stale.
 */
#include "game/framework/AudioSourceItem.h"

#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"

void AudioSourceItem::SetVolume(float volume) {
    volume_ = volume;
    if (eng::AudioSource* source = source_.get()) source->set_volume(volume);
}

eng::AudioSource* AudioSourceItem::Source() {
    if (!source_) {
        source_.Reset(gameObject()->AddComponent<eng::AudioSource>());
        source_->playOnAwake = false;
        source_->set_volume(volume_);
    }
    return source_.get();
}

void AudioSourceItem::Take(const std::shared_ptr<eng::AudioClip>& clip) {
    ++generation_;
    // A release left over from an earlier stop would otherwise clear audioname in the middle of
    // the new play.
    StopCoroutine(releaseRoutine_);
    audioname = clip ? clip->name() : std::string();
}

void AudioSourceItem::Play(std::shared_ptr<eng::AudioClip> clip, bool freeAtEnd, bool loop) {
    Take(clip);
    StartPlay(std::move(clip), freeAtEnd, loop);
}

void AudioSourceItem::PlayDelayed(std::shared_ptr<eng::AudioClip> clip, float delay, bool freeAtEnd, bool loop) {
    Take(clip);
    // Set at once so the player is silent and counts as taken while it waits.
    Source()->set_clip(clip);
    delayRoutine_ = StartCoroutine(PlayAfter(std::move(clip), delay, freeAtEnd, loop));
}

eng::Routine AudioSourceItem::PlayAfter(std::shared_ptr<eng::AudioClip> clip, float delay, bool freeAtEnd, bool loop) {
    co_await eng::WaitForSeconds(delay);
    StartPlay(std::move(clip), freeAtEnd, loop);
}

void AudioSourceItem::StartPlay(std::shared_ptr<eng::AudioClip> clip, bool freeAtEnd, bool loop) {
    eng::AudioSource* source = Source();
    const bool hasClip = clip != nullptr;
    source->set_clip(std::move(clip));
    source->set_loop(loop);
    if (hasClip) source->Play();
    if (freeAtEnd) endRoutine_ = StartCoroutine(WatchEnd());
}

eng::Routine AudioSourceItem::WatchEnd() {
    auto playing = [this] { return source_ && source_->isPlaying(); };
    co_await eng::WaitWhile(playing);
    // Listeners run while audioname is still set, so a sound they start through AudioManager goes
    // to another player.
    OnComplete.Invoke();
    OnComplete.Clear();
    if (source_) source_->set_clip(nullptr);
    Release();
}

void AudioSourceItem::Release() {
    ++generation_;
    audioname.clear();
}

void AudioSourceItem::StopImmediately() {
    // Without this, a play still waiting for its delay would start after the stop.
    StopCoroutine(delayRoutine_);
    StopCoroutine(endRoutine_);
    if (source_) source_->set_clip(nullptr);
    OnComplete.Clear();
    // Handles go stale now, while audioname keeps the player out of reuse until ReleaseLater
    // clears it.
    ++generation_;
    StopCoroutine(releaseRoutine_);
    releaseRoutine_ = StartCoroutine(ReleaseLater());
}

eng::Routine AudioSourceItem::ReleaseLater() {
    co_await eng::WaitForSeconds(1);
    audioname.clear();
}
