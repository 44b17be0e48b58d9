#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/ArmatureData.h"

namespace eng {

// One animation playing (or paused) on an armature: its play head, pass count, fade weight and
// bone mask. Owned by the Armature; valid until that animation is faded out or replaced.
class AnimationState {
public:
    AnimationState(const ArmatureData& armature, const AnimationData& data, uint64_t id);

    const std::string& name() const { return data_->name; }
    const AnimationData& data() const { return *data_; }
    int layer() const { return layer_; }
    const std::string& group() const { return group_; }
    uint64_t id() const { return id_; }

    float currentTime() const { return time_; }
    float totalTime() const { return data_->duration; }
    float progress() const { return data_->duration > 0 ? time_ / data_->duration : 1; }
    // 0 = endless.
    int playTimes() const { return playTimes_; }
    void set_playTimes(int n) { playTimes_ = n < 0 ? data_->playTimes : n; }
    int currentPlayTimes() const { return passes_; }
    // Multiplies the armature's time scale for this animation.
    float timeScale = 1;

    bool isPlaying() const { return playing_ && !completed_ && !fadingOut_; }
    bool isCompleted() const { return completed_; }
    bool isFadingOut() const { return fadingOut_; }
    float weight() const { return weight_; }

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }

    // Restricts the animation to these bones (and, when recursive, the bones below them).
    void AddBoneMask(const std::string& bone, bool recursive = true);
    void RemoveBoneMask(const std::string& bone, bool recursive = true);
    void RemoveAllBoneMask();
    bool AffectsBone(int bone) const { return mask_.empty() || mask_[static_cast<size_t>(bone)]; }

private:
    friend class Armature;
    void Begin(float time, int playTimes, int layer, std::string group, float fadeInTime);
    void FadeOut(float fadeOutTime);
    // Moves the play head by dt (negative plays backwards) and the fade by |fadeDt|; raises events
    // into `out` unless fading out. False once a fade-out has finished.
    bool Advance(float dt, float fadeDt, std::vector<AnimationEvent>& out);
    void Emit(const char* type, std::vector<AnimationEvent>& out, std::string name = {});
    void EmitFrameEvents(float from, float to, bool includeFrom, std::vector<AnimationEvent>& out);
    void MarkBones(int bone, bool recursive, bool on);

    // Sampled pose, with cursors kept between frames so a steady play head finds its keys at once.
    Vector2 Translate(const BoneTimeline& t, size_t timeline);
    float Rotate(const BoneTimeline& t, size_t timeline);
    Vector2 Scale(const BoneTimeline& t, size_t timeline);
    int Display(const SlotTimeline& t, size_t timeline);
    Color SlotColor(const SlotTimeline& t, size_t timeline);

    const ArmatureData* armature_;
    const AnimationData* data_;
    uint64_t id_;
    int layer_ = 0;
    std::string group_;
    float time_ = 0;
    int playTimes_ = 1;
    int passes_ = 0;
    bool playing_ = true;
    bool completed_ = false;
    bool started_ = false;
    bool atPassStart_ = true;
    float weight_ = 1;
    float fadeTime_ = 0, fadeElapsed_ = 0, fadeFrom_ = 0;
    bool fadingIn_ = false, fadingOut_ = false;
    std::vector<bool> mask_;  // empty = every bone
    std::vector<int> boneCursors_;  // three per bone timeline
    std::vector<int> slotCursors_;  // two per slot timeline
};

}  // namespace eng
