/*
 * Counts exact seconds in timeCount and shown seconds in leftTime, one routine at a time. From 3,
 * the shown value drops to 2 once the exact time reaches 2 or less.
 */
#include "game/framework/MyCountDown.h"

#include "engine/core/Time.h"
#include "game/framework/CoroutineUtils.h"

void MyCountDown::StartCountDown(TimeSpan span) {
    StopCountDown();
    timeCount = span.count();
    leftTime = span;
    countDownCoro = CoroutineUtils::StartCoroutine_z(CountDown());
}

void MyCountDown::AddTime(TimeSpan span) {
    // Both values move together, so the gap that triggers the next step is unchanged.
    timeCount += span.count();
    leftTime += span;
}

void MyCountDown::StopCountDown() {
    if (countDownCoro) CoroutineUtils::StopCorounine_z(countDownCoro);
    countDownCoro = {};
}

eng::Routine MyCountDown::CountDown() {
    if (onStepSecond) onStepSecond();
    for (;;) {
        co_await eng::NextFrame();
        if (isPause) continue;
        timeCount -= eng::Time::deltaTime();
        // At most one second is counted per frame.
        if (timeCount <= leftTime.count() - 1) {
            leftTime -= TimeSpan(1);
            if (onStepSecond) onStepSecond();
        }
        // Tested after the step, so a final step is announced before the finish.
        if (timeCount < 0) {
            if (onFinished) onFinished();
            co_return;
        }
    }
}
