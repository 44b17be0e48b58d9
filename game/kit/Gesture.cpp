/*
 * Normalises raw drawn points so that gestures of different size, place and point density can be
 * compared. Make measures the path, resamples it at equal intervals, scales the result and then
 * centres it. The order matters: the length check guarantees Resample a non-empty list and a
 * positive interval.
 */
#include "game/kit/Gesture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float Distance(const GesturePoint& a, const GesturePoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

constexpr float kEpsilon = 1e-6f;

}  // namespace

std::optional<Gesture> Gesture::Make(std::string name, const std::vector<GesturePoint>& points) {
    const float length = PathLength(points);
    if (length <= kEpsilon) return std::nullopt;
    // 32 points have 31 gaps between them: a path of length 62 gets an interval of 2.
    std::vector<GesturePoint> resampled = Resample(points, length / (kSamplingResolution - 1));
    if (!Scale(resampled)) return std::nullopt;
    TranslateToOrigin(resampled);
    return Gesture{std::move(name), std::move(resampled)};
}

float Gesture::PathLength(const std::vector<GesturePoint>& points) {
    float length = 0;
    // The jump from one stroke's end to the next one's start adds no length, matching the walk in
    // Resample.
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].StrokeID == points[i - 1].StrokeID) length += Distance(points[i - 1], points[i]);
    return length;
}

// Walks the strokes and drops a point every `interval` of path; the cut points join the walk so
// that the next interval is measured from them.
std::vector<GesturePoint> Gesture::Resample(std::vector<GesturePoint> points, float interval) {
    std::vector<GesturePoint> out;
    out.reserve(kSamplingResolution);
    out.push_back(points.front());
    float walked = 0;
    for (size_t i = 1; i < points.size() && static_cast<int>(out.size()) < kSamplingResolution; ++i) {
        // The distance walked so far is kept across the gap, so an interval may begin in one
        // stroke and end in the next.
        if (points[i].StrokeID != points[i - 1].StrokeID) continue;
        const float d = Distance(points[i - 1], points[i]);
        if (walked + d >= interval && d > 0) {
            // The fraction of this segment still needed: with interval 4, 2 already walked and a
            // segment of 5, t is 2 / 5 = 0.4. The d > 0 test above keeps repeated points from
            // dividing by zero.
            const float t = (interval - walked) / d;
            const GesturePoint cut{points[i - 1].X + t * (points[i].X - points[i - 1].X),
                                   points[i - 1].Y + t * (points[i].Y - points[i - 1].Y), points[i].StrokeID};
            out.push_back(cut);
            // The cut becomes the previous point of the next pass, so one long segment is cut
            // repeatedly: from 0 to 10 with interval 4, cuts fall at 4 and 8 and 2 is carried on.
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(i), cut);
            walked = 0;
        } else {
            walked += d;
        }
    }
    // Rounding may leave the last point short of the count.
    while (static_cast<int>(out.size()) < kSamplingResolution) out.push_back(points.back());
    return out;
}

bool Gesture::Scale(std::vector<GesturePoint>& points) {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const GesturePoint& p : points) {
        minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
    // One divisor for both axes keeps the proportions: a 40 by 20 drawing ends up 1 wide and 0.5
    // high.
    const float size = std::max(maxX - minX, maxY - minY);
    if (size <= kEpsilon) return false;
    for (GesturePoint& p : points) p.X = (p.X - minX) / size, p.Y = (p.Y - minY) / size;
    return true;
}

// Centres on the mean of the points, not the middle of their box. The list must not be empty,
// which Resample ensures.
void Gesture::TranslateToOrigin(std::vector<GesturePoint>& points) {
    float cx = 0, cy = 0;
    for (const GesturePoint& p : points) cx += p.X, cy += p.Y;
    cx /= static_cast<float>(points.size());
    cy /= static_cast<float>(points.size());
    for (GesturePoint& p : points) p.X -= cx, p.Y -= cy;
}
