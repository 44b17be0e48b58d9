#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/kit/GesturePoint.h"

// A gesture as the point-cloud matcher compares it: its points resampled to a fixed count
// along the strokes, scaled into the unit box (keeping the aspect) and centred on the origin.
class Gesture {
public:
    static constexpr int kSamplingResolution = 32;

    std::string Name;
    std::vector<GesturePoint> Points;

    // Nullopt when the points span no path to resample: fewer than two distinct points, or only
    // single-point strokes (a tap). Such a drawing cannot be scaled, so it matches nothing.
    static std::optional<Gesture> Make(std::string name, const std::vector<GesturePoint>& points);

private:
    static float PathLength(const std::vector<GesturePoint>& points);
    static std::vector<GesturePoint> Resample(std::vector<GesturePoint> points, float interval);
    static bool Scale(std::vector<GesturePoint>& points);
    static void TranslateToOrigin(std::vector<GesturePoint>& points);
};
