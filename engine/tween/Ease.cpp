/*
 * Turns a time fraction into an eased fraction. EaseValue splits the enum value into a curve
 * family and a direction, and Family derives the out and in-out forms from one in-curve. Elastic
 * and back bring their own in-out variant, while bounce is written as an out-curve and mirrored to
 * get its in-curve.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// In, out and in-out from one in-curve, by the usual mirroring.
template <class In>
float Family(int kind, float t, In in) {
    // With in(x) = x * x and t = 0.25, in gives 0.0625, out gives 1 - 0.5625 = 0.4375, and in-out
    // gives 0.25 / 2 = 0.125.
    switch (kind) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float OutBounce(float t) {
    // Four parabolas, offset so that neighbours meet at 1: at t = 2 / 2.75 the second one gives
    // 0.25 + 0.75.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula alone gives about -0.0005 at 0, so both ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
    return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * s / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}

float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }

}  // namespace

float EaseValue(Ease ease, float t) {
    const int e = static_cast<int>(ease);
    if (ease == Ease::Linear) return t;
    // Members come in threes (in, out, in-out) after Linear.
    const int family = (e - 1) / 3, kind = (e - 1) % 3;
    switch (family) {
        case 0: return Family(kind, t, [](float x) { return 1 - std::cos(x * kPi / 2); });
        case 1: return Family(kind, t, [](float x) { return Power(x, 2); });
        case 2: return Family(kind, t, [](float x) { return Power(x, 3); });
        case 3: return Family(kind, t, [](float x) { return Power(x, 4); });
        case 4: return Family(kind, t, [](float x) { return Power(x, 5); });
        case 5: return Family(kind, t, InExpo);
        case 6: return Family(kind, t, [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); });
        case 7: return kind == 2 ? InOutElastic(t) : Family(kind, t, InElastic);
        case 8:
            if (kind == 2)
                return Family(kind, t, [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
            return Family(kind, t, [](float x) { return x * x * ((kBack + 1) * x - kBack); });
        default: return Family(kind, t, [](float x) { return 1 - OutBounce(1 - x); });
    }
}

}  // namespace eng
