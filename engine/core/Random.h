#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The game's one seedable random source (a run with the same seed plays the same).
class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();

private:
    static std::mt19937& Engine();
};

}  // namespace eng
