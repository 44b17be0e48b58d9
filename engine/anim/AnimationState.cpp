/*
 * Plays one animation of an armature: it keeps the time, the fade weight and the bone mask, and
 * samples the timelines at that time. Begin sets the start time, play count and fade; Advance then
 * moves the time, appends the events passed on the way and returns false once a fade-out has
 * ended. The sampling methods read the time as Advance left it and keep a cursor per list of keys,
 * so steady play searches little. The armature and animation data are held by pointer and must
 * outlive the state.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Mix(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
Color Mix(const Color& a, const Color& b, float t) { return Lerp(a, b, t); }
// A display index cannot be blended, so it holds until the next key's time.
int Mix(int a, int, float) { return a; }

// The value at time t. `cursor` remembers the key found last time and moves from there.
template <class V>
V Sample(const std::vector<Keyframe<V>>& keys, float t, int& cursor) {
    const int n = static_cast<int>(keys.size());
    // Needs at least one key: with none, the upper bound would be -1.
    cursor = std::clamp(cursor, 0, n - 1);
    while (cursor > 0 && keys[static_cast<size_t>(cursor)].time > t) --cursor;
    while (cursor + 1 < n && keys[static_cast<size_t>(cursor) + 1].time <= t) ++cursor;
    const Keyframe<V>& k = keys[static_cast<size_t>(cursor)];
    if (cursor + 1 >= n || k.step || t <= k.time) return k.value;
    const Keyframe<V>& next = keys[static_cast<size_t>(cursor) + 1];
    const float span = next.time - k.time;
    const float f = span > 0 ? (t - k.time) / span : 1;
    // With linear easing, keys of 10 at 0 s and 20 at 2 s give f = 0.25 and 12.5 at 0.5 s.
    return Mix(k.value, next.value, EaseValue(k.ease, f));
}

}  // namespace

AnimationState::AnimationState(const ArmatureData& armature, const AnimationData& data, uint64_t id)
    : armature_(&armature),
      data_(&data),
      id_(id),
      playTimes_(data.playTimes),
      boneCursors_(data.boneTimelines.size() * 3, 0),
      slotCursors_(data.slotTimelines.size() * 2, 0) {}

void AnimationState::Begin(float time, int playTimes, int layer, std::string group, float fadeInTime) {
    time_ = std::clamp(time, 0.0f, data_->duration);
    set_playTimes(playTimes);
    layer_ = layer;
    group_ = std::move(group);
    fadeTime_ = fadeInTime;
    fadeElapsed_ = 0;
    fadingIn_ = fadeInTime > 0;
    weight_ = fadingIn_ ? 0 : 1;
}

void AnimationState::FadeOut(float fadeOutTime) {
    if (fadingOut_) return;
    fadingOut_ = true;
    fadingIn_ = false;
    // A fade-out starts from the weight reached, so one that cuts a fade-in short at 0.4 goes down
    // from 0.4 without a jump.
    fadeFrom_ = weight_;
    fadeTime_ = fadeOutTime;
    fadeElapsed_ = 0;
    if (fadeOutTime <= 0) weight_ = 0;
}

void AnimationState::Emit(const char* type, std::vector<AnimationEvent>& out, std::string name) {
    if (!fadingOut_) out.push_back({type, data_->name, std::move(name), this});
}

// Frame events strictly between from and to, plus the one at `from` when includeFrom.
void AnimationState::EmitFrameEvents(float from, float to, bool includeFrom, std::vector<AnimationEvent>& out) {
    const float lo = std::min(from, to), hi = std::max(from, to);
    const bool forward = to >= from;
    // The event at `to` counts and the one at `from` does only on request: steps 0.4 to 0.5 and
    // 0.5 to 0.6 raise an event at 0.5 once.
    auto inside = [&](float t) {
        const bool atFrom = t == from, atTo = t == to;
        if (atFrom) return includeFrom;
        if (atTo) return true;
        return t > lo && t < hi;
    };
    const auto& events = data_->events;
    if (forward) {
        for (const auto& e : events)
            if (inside(e.time)) Emit(AnimationEvent::kFrameEvent, out, e.name);
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (inside(it->time)) Emit(AnimationEvent::kFrameEvent, out, it->name);
    }
}

bool AnimationState::Advance(float dt, float fadeDt, std::vector<AnimationEvent>& out) {
    if (fadingIn_ || fadingOut_) {
        // Fades run on their own time, also while paused or completed, and forward even when
        // fadeDt is negative.
        fadeElapsed_ += std::abs(fadeDt);
        const float f = fadeTime_ > 0 ? std::min(1.0f, fadeElapsed_ / fadeTime_) : 1;
        if (fadingIn_) {
            weight_ = f;
            fadingIn_ = f < 1;
        } else {
            weight_ = fadeFrom_ * (1 - f);
            if (f >= 1) return false;
        }
    }
    if (!playing_ || completed_) return true;
    if (!started_) {
        started_ = true;
        Emit(AnimationEvent::kStart, out);
    }
    if (dt == 0) return true;
    const float d = data_->duration;
    if (d <= 0) {
        // Nothing to play through: every pass ends at once.
        ++passes_;
        completed_ = playTimes_ > 0;
        Emit(completed_ ? AnimationEvent::kComplete : AnimationEvent::kLoopComplete, out);
        return true;
    }
    const bool forward = dt > 0;
    // Played backwards from the start (progress 0), a pass runs from the end.
    if (!forward && atPassStart_ && time_ <= 0) time_ = d;
    const float passEnd = forward ? d : 0;    // where a pass ends
    const float passStart = forward ? 0 : d;  // where the next pass begins
    float from = time_;
    float to = time_ + dt;
    // One step may end several passes. With duration 1, time 0.8 and dt 1.5, `to` goes 2.3, 1.3,
    // 0.3 with two loopComplete events; if playTimes_ is 2, the second is complete instead and
    // time_ stays at 1.
    while (forward ? to >= d : to <= 0) {
        EmitFrameEvents(from, passEnd, atPassStart_, out);
        ++passes_;
        if (playTimes_ > 0 && passes_ >= playTimes_) {
            time_ = passEnd;
            completed_ = true;
            Emit(AnimationEvent::kComplete, out);
            return true;
        }
        Emit(AnimationEvent::kLoopComplete, out);
        to -= passEnd - passStart;
        from = passStart;
        atPassStart_ = true;
    }
    EmitFrameEvents(from, to, atPassStart_, out);
    atPassStart_ = false;
    time_ = to;
    return true;
}

void AnimationState::MarkBones(int bone, bool recursive, bool on) {
    if (bone < 0) return;
    mask_.resize(armature_->bones.size(), false);
    mask_[static_cast<size_t>(bone)] = on;
    if (!recursive) return;
    for (size_t i = 0; i < armature_->bones.size(); ++i)
        if (armature_->bones[i].parent == bone) MarkBones(static_cast<int>(i), true, on);
}

void AnimationState::AddBoneMask(const std::string& bone, bool recursive) {
    MarkBones(armature_->FindBone(bone), recursive, true);
}

void AnimationState::RemoveBoneMask(const std::string& bone, bool recursive) {
    if (mask_.empty()) return;
    MarkBones(armature_->FindBone(bone), recursive, false);
    // An all-off mask is emptied, the state RemoveAllBoneMask leaves, and not kept as one that
    // marks no bone.
    if (std::none_of(mask_.begin(), mask_.end(), [](bool b) { return b; })) mask_.clear();
}

void AnimationState::RemoveAllBoneMask() { mask_.clear(); }

Vector2 AnimationState::Translate(const BoneTimeline& t, size_t i) {
    // Three cursors a bone timeline, so `i` must be t's place in boneTimelines. Missing keys give
    // the neutral value: no offset here, scale 1 below.
    return t.translate.empty() ? Vector2(0, 0) : Sample(t.translate, time_, boneCursors_[i * 3]);
}

float AnimationState::Rotate(const BoneTimeline& t, size_t i) {
    return t.rotate.empty() ? 0 : Sample(t.rotate, time_, boneCursors_[i * 3 + 1]);
}

Vector2 AnimationState::Scale(const BoneTimeline& t, size_t i) {
    return t.scale.empty() ? Vector2(1, 1) : Sample(t.scale, time_, boneCursors_[i * 3 + 2]);
}

// Here and in SlotColor the keys go straight to Sample, so the timeline passed must have some.
int AnimationState::Display(const SlotTimeline& t, size_t i) { return Sample(t.display, time_, slotCursors_[i * 2]); }

Color AnimationState::SlotColor(const SlotTimeline& t, size_t i) { return Sample(t.color, time_, slotCursors_[i * 2 + 1]); }

}  // namespace eng
