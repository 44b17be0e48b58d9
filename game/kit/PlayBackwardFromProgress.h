#pragma once
#include <string>

#include "engine/anim/Armature.h"

// Plays an animation backwards from a point of its length (progress 0..1 of its duration; 0 or
// below starts at 0) toward its start, playTimes passes, without a fade. Returns the started state,
// or nullptr when the armature has no such animation.
eng::AnimationState* PlayBackwardFromProgress(eng::Armature& armature, const std::string& animationName,
                                              float progress, int playTimes);
