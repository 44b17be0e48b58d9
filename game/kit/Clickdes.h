#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;

// A tap squeezes the prop, pops it and it is gone for the rest of the run (a soap bubble).
class Clickdes : public eng::MonoBehaviour {
public:
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<Clickdes>&) {}

private:
    void Pop();
    bool popping_ = false;
};
