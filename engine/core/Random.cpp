/*
 * One generator, built on first use with a fixed seed, feeds every draw, so each draw shifts the
 * results of those after it.
 */
#include "engine/core/Random.h"

namespace eng {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int lo, int hi) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (hi <= lo) return lo;
    // The distribution includes both bounds, hence hi - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(lo, hi - 1)(Engine());
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
}

float Random::value() {
    // 24 random bits give every float step in [0, 1] with 1 included.
    return static_cast<float>(Engine()() >> 8) / static_cast<float>((1u << 24) - 1);
}

}  // namespace eng
