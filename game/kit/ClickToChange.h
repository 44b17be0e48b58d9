#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;

// A two-look skeletal prop: each tap switches between its first two animations (a curtain open and
// shut).
class ClickToChange : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Armature> armatureComponent;
    std::vector<std::string> allstate;
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<ClickToChange>&) {}

private:
    void Switch();
};
