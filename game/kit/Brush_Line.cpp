/*
 * Joins the picker first, with or without a Button to forward clicks.
 */
#include "game/kit/Brush_Line.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void Brush_Line::Start() {
    JoinPicker();
    if (auto* button = GetComponent<eng::Button>()) button->onClick.Add(this, [this] { Tap(); });
}
