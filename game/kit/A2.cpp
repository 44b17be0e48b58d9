#include "game/kit/A2.h"

#include "engine/core/GameObject.h"

void A2::Start() {
    armature_.Reset(GetComponent<eng::Armature>());
    if (armature_) bone_ = armature_->GetBone(kBoneName);
}

void A2::Update() {
    if (!tf || !armature_ || !bone_) return;
    // The bone's rotation already comes in degrees.
    tf->set_localEulerAngles({0, 0, bone_->rotation()});
}
