#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Keeps `G` turning about its own z axis by 3 degrees every frame (a pinwheel in the wind).
class Translate : public eng::MonoBehaviour {
public:
    static constexpr float kStepDegrees = 3;

    eng::Ref<eng::GameObject> G;
    float t = 0;

    void Update() override;

    static void Reflect(eng::FieldTable<Translate>& table) { table.Field("G", &Translate::G); }
};
