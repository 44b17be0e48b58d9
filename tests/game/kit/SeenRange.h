#pragma once
#include <algorithm>

// The least and the most of the values seen over a run of frames.
struct SeenRange {
    float least = 1e9f, most = -1e9f;
    void Add(float v) {
        least = std::min(least, v);
        most = std::max(most, v);
    }
};
