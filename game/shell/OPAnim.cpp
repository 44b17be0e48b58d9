/*
 * Plays two clips in sequence, each step started by the completion event of the one before. Start
 * holds both animations at progress 0 and plays the left clip after kFirstDelay. Its completion
 * schedules the right clip, whose completion records the cartoon as watched and loads the next
 * scene. The pauses add 0.8 + 0.5 + 0.5 = 1.8 seconds to the length of the clips.
 */
#include "game/shell/OPAnim.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/World.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/SaveReadInfo.h"

namespace {

constexpr const char* kLeftClip = "pian1";
constexpr const char* kRightClip = "piantou2";
constexpr float kFirstDelay = 0.8f;
constexpr float kGap = 0.5f;

}  // namespace

void OPAnim::Start() {
    if (!lUAC || !rUAC) {
        eng::Debug::LogError("OPAnim on " + gameObject()->name() + " needs both animations");
        return;
    }
    lUAC->GotoAndStopByProgress(kLeftClip, 0);
    rUAC->GotoAndStopByProgress(kRightClip, 0);
    lUAC->AddEventListener(eng::AnimationEvent::kComplete,
                           [this](const eng::AnimationEvent& e) { OnLeftComplete(e.animationName); });
    rUAC->AddEventListener(eng::AnimationEvent::kComplete,
                           [this](const eng::AnimationEvent& e) { OnRightComplete(e.animationName); });
    // The delayed call holds its own reference to the animation and tests it when it fires, so it
    // does not rely on this object.
    eng::Ref<eng::Armature> left = lUAC;
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [left] {
            if (left) left->Play(kLeftClip, 1);
        },
        kFirstDelay));
}

void OPAnim::OnLeftComplete(const std::string& animation) {
    eng::Debug::Log(animation);
    // The event reports whichever clip finished; only the expected one may advance the sequence.
    if (animation != kLeftClip) return;
    eng::Ref<eng::Armature> right = rUAC;
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [right] {
            if (right) right->Play(kRightClip, 1);
        },
        kGap));
}

void OPAnim::OnRightComplete(const std::string& animation) {
    if (animation != kRightClip) return;
    // Nothing is captured here, so the last step does not depend on this object either.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [] {
            SaveReadInfo* save = SaveReadInfo::Instance();
            save->DataInfo().watchedOPAnim = true;
            save->CreateJson();
            eng::World::Current().LoadScene("Loading");
        },
        kGap));
}

void OPAnim::Reflect(eng::FieldTable<OPAnim>& t) { t.Field("lUAC", &OPAnim::lUAC).Field("rUAC", &OPAnim::rUAC); }
