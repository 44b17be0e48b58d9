#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class FManager;

// One falling petal of an FManager: it drifts down a fixed step a frame and, below the floor,
// starts again at the top of the area with a new look and speed.
class flower : public eng::MonoBehaviour {
public:
    static constexpr float kStep = 0.01f;
    static constexpr float kFloorY = -4.61f;

    eng::Ref<FManager> fManager;
    float speedx = 0, speedy = 0;

    void Start() override;
    void Update() override;

    static void Reflect(eng::FieldTable<flower>&) {}

private:
    void DrawSpeeds();
};
