#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/interaction/Toys.h"
#include "game/kit/MyPainter.h"

// A paint brush to carry: picked up, it becomes the painting board's brush (its size and
// colour) and, while carried over the board, paints under the finger. It tilts by DragRotateZ
// while held and can be put in a doll's hand like any toy.
class BrushTwo : public Toys {
public:
    eng::Ref<MyPainter> myPainter;
    // Radius of its dabs in texels.
    int brushSize = 10;
    eng::Color color = eng::Color::White();

    void MouseDown() override;
    void OnTouchDrag() override;

    static void Reflect(eng::FieldTable<BrushTwo>& t);
};
