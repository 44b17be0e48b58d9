#pragma once
#include <string>
#include <vector>

#include "game/kit/Gesture.h"

// The point-cloud matcher: a candidate is compared with each template by a greedy matching of
// its points to the template's, tried from several starting points in both directions.
class PointCloudRecognizer {
public:
    struct Result {
        std::string GestureClass;
        // max(0, 1 - d / 2) for the best cloud distance d: 1 is a perfect match.
        float Score = 0;
    };

    // The best template of the set; "No match" with score 0 when the set is empty.
    static Result Classify(const Gesture& candidate, const std::vector<Gesture>& trainingSet);
    // The smallest weighted cloud distance between two gestures of equal point count.
    static float GreedyCloudMatch(const std::vector<GesturePoint>& points, const std::vector<GesturePoint>& templ);

private:
    static float CloudDistance(const std::vector<GesturePoint>& from, const std::vector<GesturePoint>& to,
                               size_t start);
};
