#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

// The thought bubble a prop shows until the child has done what it asks: it pops up, breathes,
// shrinks away and comes back, with random waits so that bubbles in one place do not pulse in step.
// The cycle runs on the shared routine host, so its owner stops it (HideHint) when switched off.
class HintBubble {
public:
    static constexpr float kPopScale = 1.1f;
    static constexpr float kBreatheScale = 0.9f;
    static constexpr float kShrinkSeconds = 0.3f;

    explicit HintBubble(eng::Transform* bubble = nullptr) : bubble_(bubble) {}
    void SetBubble(eng::Transform* bubble) { bubble_.Reset(bubble); }

    // Restarts the cycle: the first pop-up comes firstDelay plus 0 to 3 seconds from now.
    void ShowHint(float firstDelay);
    // Stops the cycle and shrinks the bubble away.
    void HideHint();
    bool IsRunning() const;

private:
    static eng::Routine Cycle(eng::Ref<eng::Transform> bubble, float firstDelay);

    eng::Ref<eng::Transform> bubble_;
    eng::RoutineHandle cycle_;
};
