#include "game/kit/HintBubble.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/CoroutineUtils.h"

namespace {

void PopUp(eng::Transform* bubble) {
    eng::Tweens::Kill(bubble);
    eng::Ref<eng::Transform> target(bubble);
    eng::DOScale(bubble, HintBubble::kPopScale, 0.4f).OnComplete([target] {
        if (!target) return;
        eng::DOScale(target.get(), HintBubble::kBreatheScale, 1)
            .SetEase(eng::Ease::InOutSine)
            .SetLoops(-1, eng::LoopType::Yoyo);
    });
}

void Shrink(eng::Transform* bubble) {
    eng::Tweens::Kill(bubble);
    eng::DOScale(bubble, 0.0f, HintBubble::kShrinkSeconds).SetEase(eng::Ease::InBack);
}

}  // namespace

void HintBubble::ShowHint(float firstDelay) {
    CoroutineUtils::StopCorounine_z(cycle_);
    if (bubble_) cycle_ = CoroutineUtils::StartCoroutine_z(Cycle(bubble_, firstDelay));
}

void HintBubble::HideHint() {
    CoroutineUtils::StopCorounine_z(cycle_);
    cycle_ = {};
    if (bubble_) Shrink(bubble_.get());
}

bool HintBubble::IsRunning() const { return cycle_.IsRunning(); }

eng::Routine HintBubble::Cycle(eng::Ref<eng::Transform> bubble, float firstDelay) {
    co_await eng::WaitForSeconds(firstDelay);
    co_await eng::WaitForSeconds(eng::Random::Range(0.0f, 3.0f));
    while (bubble) {
        PopUp(bubble.get());
        co_await eng::WaitForSeconds(eng::Random::Range(6.0f, 8.0f));
        if (!bubble) co_return;
        Shrink(bubble.get());
        co_await eng::WaitForSeconds(eng::Random::Range(2.0f, 3.0f));
    }
}
