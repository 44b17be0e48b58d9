#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;

// A skeletal prop that stands still until tapped; taps then pause and resume its animation.
class ClickToPlay : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Armature> armatureComponent;
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<ClickToPlay>&) {}
};
