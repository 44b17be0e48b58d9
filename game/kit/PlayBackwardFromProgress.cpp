/*
 * Starts an animation at the given progress and reverses it through a negative time scale.
 */
#include "game/kit/PlayBackwardFromProgress.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"

eng::AnimationState* PlayBackwardFromProgress(eng::Armature& armature, const std::string& animationName,
                                              float progress, int playTimes) {
    // A negative or NaN progress fails the comparison and becomes 0.
    eng::AnimationState* state =
        armature.GotoAndPlayByProgress(animationName, progress > 0 ? progress : 0, playTimes);
    if (state) state->timeScale = -1;
    return state;
}
