#pragma once
#include <string>

namespace eng {

class AnimationState;

// What an Armature raises while it plays: "start" (on the first update of a play), "loopComplete"
// (each finished pass but the last), "complete" (the last pass, where the animation stops) and
// "frameEvent" (a named event of the animation's timeline, in `name`). An animation that is fading
// out raises nothing.
struct AnimationEvent {
    static constexpr const char* kStart = "start";
    static constexpr const char* kLoopComplete = "loopComplete";
    static constexpr const char* kComplete = "complete";
    static constexpr const char* kFrameEvent = "frameEvent";

    std::string type;
    std::string animationName;
    std::string name;  // the frame event's name; empty for the others
    AnimationState* state = nullptr;
};

}  // namespace eng
