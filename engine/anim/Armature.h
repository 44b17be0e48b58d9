#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ArmatureData.h"
#include "engine/anim/Bone.h"
#include "engine/anim/Slot.h"
#include "engine/core/Event.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

namespace eng {

// Which playing animations a FadeIn fades out.
ENG_ENUM(AnimationFadeOutMode, int, None, SameLayer, SameGroup, SameLayerAndGroup, All)

// Plays an armature file on this object. The slots are drawn by child objects (under
// "ArmatureDisplay") with sprite renderers inside a SortingGroup on this object, in slot order; a slot
// whose image is missing shows the renderer's labelled placeholder and still moves with its bone.
//
// Several animations may play at once: higher layers take precedence, animations of one layer blend
// by their fade weights, and a bone mask limits an animation to some bones.
class Armature : public MonoBehaviour {
public:
    Armature();
    ~Armature() override;

    // The armature file's resource path ("Armatures/Cat"); loads it.
    const std::string& armatureName() const { return armatureName_; }
    void set_armatureName(const std::string& path);
    const ArmatureData* armatureData() const { return data_.get(); }
    void set_armatureData(std::shared_ptr<const ArmatureData> data);

    // Played at Start when set, with playTimes.
    std::string animationName;
    int playTimes = -1;

    // playTimes: -1 = the animation's own count, 0 = endless, n = n passes.
    AnimationState* Play(const std::string& name, int playTimes = -1);
    // Resumes the last animation where it was stopped; otherwise plays the file's default.
    AnimationState* Play();
    AnimationState* FadeIn(const std::string& name, float fadeInTime, int playTimes = -1, int layer = 0,
                           const std::string& group = "",
                           AnimationFadeOutMode fadeOutMode = AnimationFadeOutMode::SameLayerAndGroup);
    // Progress in [0, 1] of the duration. Played backwards (timeScale < 0) the animation runs from
    // there to its start; from 0 it runs from the end.
    AnimationState* GotoAndPlayByProgress(const std::string& name, float progress = 0, int playTimes = -1);
    AnimationState* GotoAndStopByProgress(const std::string& name, float progress = 0);
    // Pauses the named animation where it is / every animation.
    void Stop(const std::string& name);
    void Stop();

    bool isPlaying() const;
    bool isCompleted() const;
    const std::string& lastAnimationName() const { return lastAnimationName_; }
    AnimationState* lastAnimationState() const;
    AnimationState* GetState(const std::string& name) const;
    std::vector<std::string> animationNames() const;
    bool HasAnimation(const std::string& name) const;
    // Seconds, or -1 for an unknown animation.
    float GetAnimationDuration(const std::string& name) const;

    // 0 freezes, negative plays backwards.
    float timeScale() const { return timeScale_; }
    void set_timeScale(float s) { timeScale_ = s; }
    bool flipX() const { return flipX_; }
    void set_flipX(bool on);

    Bone* GetBone(const std::string& name);
    Slot* GetSlot(const std::string& name);
    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Slot>& slots() const { return slots_; }

    // Every event; AddEventListener hears one type ("complete", ...) only. With an owner the
    // listener goes when the owner dies.
    Event<const AnimationEvent&> onEvent;
    ListenerId AddEventListener(std::string type, std::function<void(const AnimationEvent&)> listener,
                                const Object* owner = nullptr);
    void RemoveEventListener(ListenerId id) { onEvent.Remove(id); }

    // Moves every animation on by dt seconds (times the time scale), poses the bones and slots and
    // raises the events. Update does this with the frame's delta time.
    void AdvanceTime(float dt);

    static void Reflect(FieldTable<Armature>& t);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    AnimationState* StartState(const std::string& name, float progress, int playTimes, int layer,
                               const std::string& group, float fadeInTime, AnimationFadeOutMode mode);
    void FadeOutOthers(int layer, const std::string& group, AnimationFadeOutMode mode, float fadeOutTime);
    void RemoveFinishedStates();
    void BuildSkeleton();
    void BuildDisplay();
    void UpdatePose();
    void PoseBone(size_t index);
    void PoseSlot(size_t index);
    void DispatchEvents();
    bool IsLive(const AnimationState* state, uint64_t id) const;

    std::string armatureName_;
    std::shared_ptr<const ArmatureData> data_;
    std::vector<std::unique_ptr<AnimationState>> states_;  // by layer, highest first
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<AnimationEvent> pending_, dispatching_;
    std::vector<uint64_t> pendingIds_, dispatchingIds_;
    std::string lastAnimationName_;
    uint64_t lastStateId_ = 0;
    uint64_t nextStateId_ = 1;
    float timeScale_ = 1;
    bool flipX_ = false;
    bool displayBuilt_ = false;
};

}  // namespace eng
