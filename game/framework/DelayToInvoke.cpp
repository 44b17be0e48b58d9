/*
 * Each routine waits in its own way and then calls the action through Run, which skips an empty
 * one. Actions and conditions are taken by value, so they live in the coroutine frame across the
 * wait.
 */
#include "game/framework/DelayToInvoke.h"

namespace {

void Run(const CallBack<>& action) {
    if (action) action();
}

}  // namespace

eng::Routine DelayToInvoke::DelayToInvokeDo(CallBack<> action, float delaySeconds) {
    co_await eng::WaitForSeconds(delaySeconds);
    Run(action);
}

eng::Routine DelayToInvoke::DelayToInvokeDoEndFrame(CallBack<> action) {
    co_await eng::EndOfFrame();
    Run(action);
}

eng::Routine DelayToInvoke::DelayToInvokeFrame(CallBack<> action, int frameCount) {
    for (int i = 0; i < frameCount; ++i) co_await eng::NextFrame();
    Run(action);
}

eng::Routine DelayToInvoke::DelayToInvokeUntil(CallBack<> action, Condition condition) {
    if (condition) {
        // The captured reference points to the parameter in the coroutine frame, which lasts as
        // long as the wait.
        auto met = [&condition] { return condition(); };
        co_await eng::WaitUntil(met);
    }
    Run(action);
}

eng::Routine DelayToInvoke::DelayToInvokeWhile(CallBack<> action, Condition condition) {
    if (condition) {
        auto holds = [&condition] { return condition(); };
        co_await eng::WaitWhile(holds);
    }
    Run(action);
}
