/*
 * Reads come from whichever world is current at the time of the call. During a fixed step,
 * deltaTime and time switch to the fixed clock, so the same game code works in both kinds of
 * update. Advance moves the frame clocks but leaves fixedTime alone.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace eng {

namespace {
TimeState& T() { return World::Current().time(); }
}

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::timeScale() { return T().timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::set_timeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return T().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(T().time - T().levelLoadTime); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

void TimeState::Advance(float unscaledDt, float realDt) {
    unscaledDeltaTime = unscaledDt;
    // At scale 0.5 a 0.02 s frame adds 0.01 to time; at 0 only the unscaled and real clocks move.
    deltaTime = unscaledDt * timeScale;
    unscaledTime += unscaledDt;
    time += deltaTime;
    realtime += realDt;
    ++frameCount;
}

}  // namespace eng
