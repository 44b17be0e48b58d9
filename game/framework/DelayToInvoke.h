#pragma once
#include <functional>

#include "engine/time/Routine.h"
#include "game/framework/CallBack.h"

// Factories of delayed calls. Each returns a routine that the caller starts, on its own object
// (it stops with the object) or through CoroutineUtils (it outlives the caller). The action runs at
// most once; a missing action lets the routine wait and end silently.
class DelayToInvoke {
public:
    using Condition = std::function<bool()>;

    // After delaySeconds of game time; 0 still waits for the next routine pass.
    static eng::Routine DelayToInvokeDo(CallBack<> action, float delaySeconds);
    // At the end of the current frame, after drawing.
    static eng::Routine DelayToInvokeDoEndFrame(CallBack<> action);
    // After frameCount frames; 0 or less runs the action inside the start call.
    static eng::Routine DelayToInvokeFrame(CallBack<> action, int frameCount);
    // Once the condition is true (checked when started, then once a frame). A missing condition
    // counts as met.
    static eng::Routine DelayToInvokeUntil(CallBack<> action, Condition condition);
    // Once the condition is false. A missing condition counts as false.
    static eng::Routine DelayToInvokeWhile(CallBack<> action, Condition condition);
};
