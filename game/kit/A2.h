#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Turns a separate object with the armature's bone "bone1" (a vane that swings with its pole).
class A2 : public eng::MonoBehaviour {
public:
    static constexpr const char* kBoneName = "bone1";

    eng::Ref<eng::Transform> tf;

    void Start() override;
    void Update() override;

    static void Reflect(eng::FieldTable<A2>& t) { t.Field("tf", &A2::tf); }

private:
    eng::Ref<eng::Armature> armature_;
    // Looked up once: the armature keeps its bones for its life.
    const eng::Bone* bone_ = nullptr;
};
