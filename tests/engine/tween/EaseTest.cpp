/*
 * Compares the easing curves with known values and checks that each runs from 0 to 1. The first
 * test uses a fixed table, while the second walks the enum's own member table, so a new curve is
 * covered there without being listed.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using eng::Ease;

TEST(Ease, MatchesTheKnownValuesOfEachCurve) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // In-out curves are sampled off centre, since they pass through 0.5 at the middle whatever
    // their shape. InOutQuad at 0.25 gives 2 * 0.25 * 0.25 = 0.125. Elastic and back curves leave
    // the range 0 to 1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},  {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.25f, 0.01196944f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.25f, -0.09968184f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutBounce, 0.2f, 0.3025f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(eng::EaseValue(c.ease, c.t), c.expected, 1e-5f) << eng::EnumName(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (const auto& m : eng::TableOf<Ease>().members()) {
        const auto ease = static_cast<Ease>(m.value);
        // The tolerance is tight: a plain 2^(10t - 10) gives about 0.001 at 0 and would fail.
        EXPECT_NEAR(eng::EaseValue(ease, 0), 0, 1e-6f) << m.name;
        EXPECT_NEAR(eng::EaseValue(ease, 1), 1, 1e-6f) << m.name;
    }
    // Linear plus ten families of in, out and in-out; adding a curve means changing this number.
    EXPECT_EQ(eng::EnumCount<Ease>(), 31);
}

}  // namespace
