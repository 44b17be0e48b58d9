#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/Paint_LineRenderer.h"
#include "game/kit/BrushPicker.h"

class Brush_Line;

// The brush picker of the line board.
class MyPaint_Line : public BrushPicker<Paint_LineRenderer, Brush_Line> {
public:
    static void Reflect(eng::FieldTable<MyPaint_Line>& t) { ReflectPicker(t); }
};
