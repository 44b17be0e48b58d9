#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/BrushPicker.h"
#include "game/kit/Paint.h"

class Brush;

// The brush picker of the UI painting board; a carried paint-brush item chooses itself through
// it too, without lowering or lifting the picker's own brushes.
class MyPainter : public BrushPicker<::Paint, Brush> {
public:
    // A carried brush item: its size in texels and its colour.
    void ChooseBrushTwo(int brushSize, const eng::Color& color, bool canPaint);

    static void Reflect(eng::FieldTable<MyPainter>& t) { ReflectPicker(t); }
};
