#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/MyCollButton.h"
#include "game/kit/BoardBrush.h"
#include "game/kit/DR_MyPaint_Line.h"

// A brush of the rune board, a collider button.
class DR_Brush_Line : public BoardBrush<DR_Brush_Line, DR_MyPaint_Line, float, MyCollButton> {
public:
    static constexpr float kLift = 0.2f;

    void Start() override;

    static void Reflect(eng::FieldTable<DR_Brush_Line>& t);
};
