/*
 * Names a gesture after the template whose point cloud lies closest to it. Classify keeps the
 * template with the smallest GreedyCloudMatch result. That in turn takes the smallest
 * CloudDistance over several starting points and both directions, because a greedy matching
 * depends on where it starts and on which cloud does the choosing.
 */
#include "game/kit/PointCloudRecognizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Enough for finding the nearest point; CloudDistance takes the root only of the distance it
// keeps.
float SqrDistance(const GesturePoint& a, const GesturePoint& b) {
    const float dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

}  // namespace

PointCloudRecognizer::Result PointCloudRecognizer::Classify(const Gesture& candidate,
                                                            const std::vector<Gesture>& trainingSet) {
    Result best{"No match", 0};
    float bestDistance = std::numeric_limits<float>::max();
    for (const Gesture& templ : trainingSet) {
        const float d = GreedyCloudMatch(candidate.Points, templ.Points);
        // Strictly smaller, so the first of equally close templates wins.
        if (d < bestDistance) {
            bestDistance = d;
            best.GestureClass = templ.Name;
        }
    }
    // A distance of 0.5 scores 0.75; 2 or more scores 0.
    if (!trainingSet.empty()) best.Score = std::max(0.0f, 1.0f - bestDistance / 2.0f);
    return best;
}

float PointCloudRecognizer::GreedyCloudMatch(const std::vector<GesturePoint>& points,
                                             const std::vector<GesturePoint>& templ) {
    const size_t n = std::min({points.size(), templ.size(), size_t{Gesture::kSamplingResolution}});
    // Starting points n^(1 - e) apart with e = 0.5: a good trade between speed and accuracy.
    const size_t step = std::max<size_t>(1, static_cast<size_t>(std::floor(std::sqrt(static_cast<float>(n)))));
    float best = std::numeric_limits<float>::max();
    // With n = 16 the step is 4 and the starts are 0, 4, 8 and 12. With n = 0 nothing is tried and
    // the maximum float is returned, which Classify never takes as a better match.
    for (size_t start = 0; start < n; start += step)
        best = std::min({best, CloudDistance(points, templ, start), CloudDistance(templ, points, start)});
    return best;
}

// Each point of `from`, from `start` round, takes the nearest point of `to` not yet taken; the
// earlier a point is matched the more its distance weighs, since later ones have less choice.
float PointCloudRecognizer::CloudDistance(const std::vector<GesturePoint>& from, const std::vector<GesturePoint>& to,
                                          size_t start) {
    // Capped at the size of the matched array. The caller must pass a start below n, and n must
    // not be 0, since it divides below.
    const size_t n = std::min({from.size(), to.size(), size_t{Gesture::kSamplingResolution}});
    std::array<bool, Gesture::kSamplingResolution> matched{};
    float sum = 0;
    size_t i = start;
    // Tested at the end because i equals start on entry. The n rounds take one point each, so a
    // free one is left in every round.
    do {
        size_t index = 0;
        float nearest = std::numeric_limits<float>::max();
        for (size_t j = 0; j < n; ++j) {
            if (matched[j]) continue;
            const float d = SqrDistance(from[i], to[j]);
            if (d < nearest) nearest = d, index = j;
        }
        matched[index] = true;
        // Adding n keeps the difference from going below zero once i has wrapped: with n = 4 and
        // start 2, i runs 2, 3, 0, 1 and the weights are 1, 0.75, 0.5, 0.25.
        const float weight = 1.0f - static_cast<float>((i - start + n) % n) / static_cast<float>(n);
        sum += weight * std::sqrt(nearest);
        i = (i + 1) % n;
    } while (i != start);
    return sum;
}
