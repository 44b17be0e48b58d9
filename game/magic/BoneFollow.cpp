/*
 * Looks the bone up once, then copies its place to the follower each frame; a missing armature or
 * bone ends the routine at once.
 */
#include "game/magic/BoneFollow.h"

#include "engine/time/Waits.h"

eng::Routine FollowBone(eng::Ref<eng::Transform> follower, eng::Ref<eng::Armature> armature, std::string boneName) {
    eng::Bone* bone = armature ? armature->GetBone(boneName) : nullptr;
    if (!bone) co_return;
    // Tested again after each wait, since either object may be destroyed between frames.
    while (follower && armature) {
        const eng::Vector3 p = armature->transform()->TransformPoint({bone->x(), bone->y(), 0});
        follower->set_position({p.x, p.y, follower->position().z});
        co_await eng::NextFrame();
    }
}
