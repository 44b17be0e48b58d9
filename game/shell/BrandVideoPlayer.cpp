/*
 * Prepare, Play and Update form a small state machine: Update adds up frame time after Play and
 * raises the end event once per playback.
 */
#include "game/shell/BrandVideoPlayer.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/time/Waits.h"

void BrandVideoPlayer::Prepare() {
    if (!prepared_) StartCoroutine(PrepareRoutine());
}

eng::Routine BrandVideoPlayer::PrepareRoutine() {
    co_await eng::NextFrame();
    prepared_ = true;
}

void BrandVideoPlayer::Play() {
    // A Play that comes too early is dropped, not queued, so callers check isPrepared first.
    if (!prepared_) return;
    playing_ = true;
    elapsed_ = 0;
}

void BrandVideoPlayer::SetAlpha(float alpha) {
    if (auto* picture = GetComponent<eng::SpriteRenderer>()) picture->color.a = alpha;
}

void BrandVideoPlayer::Update() {
    if (!playing_) return;
    elapsed_ += eng::Time::deltaTime();
    if (elapsed_ < length) return;
    // Cleared before the event, so a listener can call Play again.
    playing_ = false;
    loopPointReached.Invoke();
}

void BrandVideoPlayer::Reflect(eng::FieldTable<BrandVideoPlayer>& t) { t.Field("length", &BrandVideoPlayer::length); }
