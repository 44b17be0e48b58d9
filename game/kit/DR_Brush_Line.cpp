/*
 * Starts the base button, then joins the picker, and routes each click to Tap.
 */
#include "game/kit/DR_Brush_Line.h"

#include "engine/core/FieldTable.h"

void DR_Brush_Line::Reflect(eng::FieldTable<DR_Brush_Line>& t) {
    t.Inherit<MyCollButton>();
    ReflectBrush(t);
}

void DR_Brush_Line::Start() {
    MyCollButton::Start();
    JoinPicker();
    OnPressClick.Add(this, [this] { Tap(); });
}
