#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/kit/LineBoard.h"

// The line board: strokes stay inside the bounds of its own box collider.
class Paint_LineRenderer : public LineBoard {
public:
    // Moves shorter than this (world units, in x and y) add no point.
    static constexpr float kMinStep = 0.1f;

    eng::Ref<eng::BoxCollider> thisColl;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    static void Reflect(eng::FieldTable<Paint_LineRenderer>& t);
};
