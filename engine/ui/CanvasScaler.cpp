/*
 * Works out a UI scale factor for a given screen size, either the constant one or one blended from
 * the screen-to-reference ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"

namespace eng {

float CanvasScaler::ComputeScaleFactor(const Vector2& screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // A size of zero or less would lead to a division by zero or the log of a non-positive number
    // below, so the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float rx = screen.x / referenceResolution.x;
    const float ry = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(rx, ry);
        case ScreenMatchMode::Shrink: return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Averaging logs lets opposite ratios cancel: 1600 x 300 against 800 x 600 gives rx 2 and ry
    // 0.5, and a match of 0.5 yields exp2(0.5 - 0.5) = 1, where a linear blend would give 1.25.
    return std::exp2(std::log2(rx) * (1 - match) + std::log2(ry) * match);
}

void CanvasScaler::Reflect(FieldTable<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace eng
