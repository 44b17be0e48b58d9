/*
 * Plays two armatures one after the other as a chain of delayed steps. Start holds both at the
 * beginning of their clips and schedules the left one. Each clip's complete event schedules the
 * next step through After, and the last step, Watched, saves the flag and destroys the object.
 */
#include "game/magic/ULAnim.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"

namespace {
constexpr const char* kLeftAnim = "pianzhong1";
constexpr const char* kRightAnim = "pianzhong2";
}  // namespace

void ULAnim::Start() {
    if (!lUAC || !rUAC) return;
    // One listener serves both armatures, as OnComplete tells them apart by clip name.
    auto listen = [this](const eng::AnimationEvent& e) { OnComplete(e); };
    lUAC->AddEventListener(eng::AnimationEvent::kComplete, listen, this);
    rUAC->AddEventListener(eng::AnimationEvent::kComplete, listen, this);
    MyEvent::Instance()->startLoadingScene.Add(this, [this] { StartLoadScene(); });
    lUAC->GotoAndStopByProgress(kLeftAnim, 0);
    rUAC->GotoAndStopByProgress(kRightAnim, 0);
    After(kFirstDelay, &ULAnim::PlayLeft);
}

void ULAnim::StartLoadScene() { eng::Destroy(gameObject()); }

void ULAnim::OnComplete(const eng::AnimationEvent& e) {
    // With a left clip of 2 seconds the right one starts at 0.8 + 2 + 0.5 = 3.3 seconds.
    if (e.animationName == kLeftAnim) After(kGap, &ULAnim::PlayRight);
    else if (e.animationName == kRightAnim) After(kGap, &ULAnim::Watched);
}

void ULAnim::After(float seconds, void (ULAnim::*step)()) {
    eng::Ref<ULAnim> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self, step] {
            if (self && self->gameObject()->activeInHierarchy()) (self.get()->*step)();
        },
        seconds));
}

void ULAnim::PlayLeft() { lUAC->Play(kLeftAnim, 1); }

void ULAnim::PlayRight() { rUAC->Play(kRightAnim, 1); }

void ULAnim::Watched() {
    SaveReadInfo::Instance()->DataInfo().watchedULAnim = true;
    // Called after the flag is set, so that the written record includes it.
    SaveReadInfo::Instance()->CreateJson();
    eng::Destroy(gameObject());
}

void ULAnim::Reflect(eng::FieldTable<ULAnim>& t) { t.Field("lUAC", &ULAnim::lUAC).Field("rUAC", &ULAnim::rUAC); }
