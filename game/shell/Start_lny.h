#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

// The start screen's mascot: its wand follows the bone "wand" of the mascot's animation.
class Start_lny : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Transform> wandTf;
    eng::Ref<eng::Armature> UAC;

    void Awake() override;
    void OnEnable() override;

    static void Reflect(eng::FieldTable<Start_lny>& t);

private:
    eng::Routine FollowWand();
};
