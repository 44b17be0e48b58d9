#pragma once
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"

// Every frame puts the follower's world x and y on the bone's position in the armature, carried
// into the world, keeping the follower's own depth; it ends when either side is gone, so it may run
// on the shared host.
eng::Routine FollowBone(eng::Ref<eng::Transform> follower, eng::Ref<eng::Armature> armature, std::string boneName);
