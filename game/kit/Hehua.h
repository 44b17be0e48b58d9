#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;

// A lotus that opens once: the first release plays its second animation, and when that is done it
// stays in its first animation and answers no more for the run.
class Hehua : public eng::MonoBehaviour {
public:
    std::vector<std::string> allstate;
    eng::Ref<eng::Armature> armatureComponent;
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<Hehua>&) {}

private:
    void Bloom();
    void Done();
    bool listening_ = false;
};
