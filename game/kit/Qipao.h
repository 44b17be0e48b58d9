#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"

// A bubble that rises from where it starts to the top of the room (y 9) and starts again.
class Qipao : public eng::MonoBehaviour {
public:
    static constexpr float kTopY = 9;
    static constexpr float kRisePerStep = 0.05f;

    float oldy = 0;

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(eng::FieldTable<Qipao>&) {}
};
