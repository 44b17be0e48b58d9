#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/interaction/MyCollButton.h"

// A hanging lamp: letting go of it switches its light (its first child) and swings it down and
// up once; releases during the swing switch the light but start no second swing.
class Zhuzhaideng : public eng::MonoBehaviour {
public:
    float oldy = 0;
    bool isend = false;
    eng::Ref<MyCollButton> collButton;

    void Start() override;
    void OnRelease();
    // A swing cut short by the room going away ends at once, so the lamp swings again later.
    void OnDisable() override;

    static void Reflect(eng::FieldTable<Zhuzhaideng>&) {}

private:
    eng::Routine Swing();
};
