/*
 * Runs the pop-up cycle as a routine on the shared host, with one tween slot used by the routine,
 * its callbacks and HideHint. Each new scale tween first kills the one in the slot, so two never
 * pull at the same bubble.
 */
#include "game/kit/HintBubble.h"

#include "engine/core/Random.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"

namespace {
constexpr float kFirstWaitMax = 3;
// These waits include the tweens: 6 to 8 s shown plus 2 to 3 s hidden make a round of 8 to 11 s.
constexpr float kShownMin = 6, kShownMax = 8;
constexpr float kHiddenMin = 2, kHiddenMax = 3;
}  // namespace

void HintBubble::ShowHint(float delay) {
    StopHint();
    bubbleCoro = CoroutineUtils::StartCoroutine_z(HintAnim(hintBubble, tween_, delay));
}

void HintBubble::StopHint() {
    if (bubbleCoro) CoroutineUtils::StopCorounine_z(bubbleCoro);
    bubbleCoro = {};
}

void HintBubble::HideHint() {
    // The cycle stops first, or it would pop the bubble up again later.
    StopHint();
    tween_->Kill();
    if (hintBubble) *tween_ = eng::DOScale(hintBubble.get(), 0.0f, kShrinkSeconds).SetEase(eng::Ease::InBack);
}

eng::Routine HintBubble::HintAnim(eng::Ref<eng::Transform> bubble, std::shared_ptr<eng::Tween> tween, float delay) {
    co_await eng::WaitForSeconds(delay);
    co_await eng::WaitForSeconds(eng::Random::Range(0.0f, kFirstWaitMax));
    while (bubble) {
        tween->Kill();
        // The breathing starts from the pop-up's end; the routine does not wait for it.
        *tween = eng::DOScale(bubble.get(), kPopScale, kPopSeconds).OnComplete([bubble, tween] {
            if (bubble)
                *tween = eng::DOScale(bubble.get(), kBreathScale, kBreathSeconds)
                             .SetEase(eng::Ease::InOutSine)
                             .SetLoops(-1, eng::LoopType::Yoyo);
        });
        co_await eng::WaitForSeconds(eng::Random::Range(kShownMin, kShownMax));
        // The bubble may have been destroyed during the wait.
        if (!bubble) co_return;
        tween->Kill();
        *tween = eng::DOScale(bubble.get(), 0.0f, kShrinkSeconds).SetEase(eng::Ease::InBack);
        co_await eng::WaitForSeconds(eng::Random::Range(kHiddenMin, kHiddenMax));
    }
}
