#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

// A garden plant drawn by the armature on its object: started, it plays its growing animation
// (state[0]) once and then stands in its standing animation (state[1]).
class PlantLogic : public eng::MonoBehaviour {
public:
    std::vector<std::string> state;
    eng::Ref<eng::Armature> armatureComponent;

    void Start() override;
    // Grows as soon as the plant's own first frame has found its armature.
    void WaittoStart();
    // Back to the armature's start pose (a sprout hides again in emptied soil).
    void Rest();

    static void Reflect(eng::FieldTable<PlantLogic>& t);

private:
    eng::Routine Grow();
    void Endevent(const eng::AnimationEvent& e);
};
