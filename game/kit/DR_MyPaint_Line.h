#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/DR_Paint_LineRenderer.h"
#include "game/kit/BrushPicker.h"

class DR_Brush_Line;

// The brush picker of the rune board.
class DR_MyPaint_Line : public BrushPicker<DR_Paint_LineRenderer, DR_Brush_Line> {
public:
    static void Reflect(eng::FieldTable<DR_MyPaint_Line>& t) { ReflectPicker(t); }
};
