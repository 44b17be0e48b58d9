#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A camera that follows its target sideways, offset by `offset`, within the fixed strip of x from
// kLeft to kRight; at either end it rests on the strip's line at y 0.
class CameTaget : public eng::MonoBehaviour {
public:
    static constexpr float kLeft = -0.3f;
    static constexpr float kRight = 89.35f;
    static constexpr float kRestZ = -10;

    eng::Ref<eng::Transform> Target;
    eng::Vector3 offset{0, 0, 0};

    void Update() override;

    static void Reflect(eng::FieldTable<CameTaget>& t);
};
