#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/BoardBrush.h"
#include "game/kit/MyPaint_Line.h"

// A brush button of the line board.
class Brush_Line : public BoardBrush<Brush_Line, MyPaint_Line, float> {
public:
    static constexpr float kLift = 20;

    void Start() override;

    static void Reflect(eng::FieldTable<Brush_Line>& t) { ReflectBrush(t); }
};
