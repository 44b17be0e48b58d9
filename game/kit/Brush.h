#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/kit/BoardBrush.h"
#include "game/kit/MyPainter.h"

namespace eng {
class GameObject;
}

// A brush button of the UI painting board. `hua` (a picture laid over the board, say) goes
// away at the first tap.
class Brush : public BoardBrush<Brush, MyPainter, int> {
public:
    static constexpr float kLift = 20;

    eng::Ref<eng::GameObject> hua;

    void Start() override;

    static void Reflect(eng::FieldTable<Brush>& t);
};
