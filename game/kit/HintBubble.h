#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"

// The idle thought bubble of a prop that wants something: it pops up, breathes, shrinks away and
// comes back, with random waits so that several bubbles in one place never pulse in step. The
// owning prop keeps one, arms it with ShowHint and stops it with HideHint (also when disabled: the
// cycle runs on the shared routine host and would otherwise go on).
class HintBubble {
public:
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPopSeconds = 0.4f;
    static constexpr float kBreathScale = 0.9f;
    static constexpr float kBreathSeconds = 1;
    static constexpr float kShrinkSeconds = 0.3f;

    eng::Ref<eng::Transform> hintBubble;
    eng::RoutineHandle bubbleCoro;

    HintBubble() = default;
    HintBubble(const HintBubble&) = delete;
    HintBubble& operator=(const HintBubble&) = delete;
    ~HintBubble() { StopHint(); }

    // Restarts the cycle: a first wait of delay seconds, then the pop-ups.
    void ShowHint(float delay);
    // Stops the cycle and shrinks the bubble away.
    void HideHint();
    // Stops the cycle only; the bubble keeps its scale.
    void StopHint();
    const eng::Tween& bubbleScaleTween() const { return *tween_; }

private:
    static eng::Routine HintAnim(eng::Ref<eng::Transform> bubble, std::shared_ptr<eng::Tween> tween, float delay);

    // Shared with the running cycle, which outlives no owner but must not reach into one.
    std::shared_ptr<eng::Tween> tween_ = std::make_shared<eng::Tween>();
};
