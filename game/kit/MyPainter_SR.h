#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/Paint_SR.h"
#include "game/kit/BrushPicker.h"

class Brush_SR;

// The brush picker of the sprite painting board.
class MyPainter_SR : public BrushPicker<Paint_SR, Brush_SR> {
public:
    static void Reflect(eng::FieldTable<MyPainter_SR>& t) { ReflectPicker(t); }
};
