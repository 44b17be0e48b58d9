#pragma once
#include <chrono>

#include "engine/time/Routine.h"
#include "game/framework/CallBack.h"

// A second-by-second countdown on the shared routine host, so it outlives the object that started
// it (but not itself: destroying the countdown stops it).
class MyCountDown {
public:
    using TimeSpan = std::chrono::duration<double>;

    MyCountDown() = default;
    MyCountDown(const MyCountDown&) = delete;
    MyCountDown& operator=(const MyCountDown&) = delete;
    ~MyCountDown() { StopCountDown(); }

    TimeSpan leftTime{0};   // the whole seconds still to show
    double timeCount = 0;   // the exact seconds left
    bool isPause = false;
    eng::RoutineHandle countDownCoro;
    CallBack<> onStepSecond;  // at the start and at every whole second
    CallBack<> onFinished;    // once, when the exact time falls below zero

    void StartCountDown(int seconds) { StartCountDown(TimeSpan(seconds)); }
    void StartCountDown(TimeSpan span);
    void PauseCountDown(bool pause) { isPause = pause; }
    void AddTime(TimeSpan span);
    void StopCountDown();

private:
    eng::Routine CountDown();
};
