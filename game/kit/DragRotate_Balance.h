#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/kit/DragRotate.h"

// A balance: the finger turns the beam (rotateTf) while a pan on it (reverseTf) is turned back by
// the same amount, so the pan keeps hanging level.
class DragRotate_Balance : public DragRotate {
public:
    eng::Ref<eng::Transform> rotateTf;
    eng::Ref<eng::Transform> reverseTf;
    eng::Vector3 LastLicalEulerAngle{0, 0, 0};

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;

    static void Reflect(eng::FieldTable<DragRotate_Balance>& t);
};
