#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;

// A tap switches every child of the prop on or off, each the other way (a light and its glow).
class Clicktoac : public eng::MonoBehaviour {
public:
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<Clicktoac>&) {}
};
