#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"

namespace eng {

ENG_ENUM(ScaleMode, int, ConstantPixelSize, ScaleWithScreenSize)
ENG_ENUM(ScreenMatchMode, int, MatchWidthOrHeight, Expand, Shrink)

// Sets the scale factor of the canvas on its object from the screen size: a constant factor, or
// one that makes the reference resolution fill the screen. Matching blends width (0) and height
// (1) in log space, so 0.5 of a screen twice as wide and equally tall scales by sqrt(2); expand
// keeps the whole reference area visible (the smaller ratio), shrink fills the screen with it.
class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    float ComputeScaleFactor(const Vector2& screenSize) const;

    static void Reflect(FieldTable<CanvasScaler>& t);
};

}  // namespace eng
