#pragma once
#include <cstdint>

namespace eng {

// The frame clock. The world advances it once a frame; game code only reads it.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void set_timeScale(float scale);
    static int frameCount();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static float fixedDeltaTime();
    static float fixedTime();
    // True while FixedUpdate runs, where deltaTime reads the fixed step.
    static bool inFixedTimeStep();
};

// The state behind Time, owned by the world.
struct TimeState {
    double time = 0, unscaledTime = 0, realtime = 0, levelLoadTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
    int frameCount = 0;
    bool inFixedStep = false;
    // Fixed steps are due while fixedTime + fixedDeltaTime <= time.
    void Advance(float unscaledDt, float realDt);
};

}  // namespace eng
