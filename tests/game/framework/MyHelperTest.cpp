#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/framework/MyHelper.h"

namespace {

using eng::Vector2;
using eng::Vector3;

const std::vector<Vector2> kSquare2 = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
const std::vector<Vector3> kSquare3 = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};

TEST(MyHelper, IsInPolygonHorizontalRay) {
    struct Case {
        Vector3 p;
        bool inside;
    };
    for (const Case& c : {Case{{1, 2, 0}, true}, Case{{1, 0, 0}, false}, Case{{1, 1, -50}, true},
                          Case{{3, 1, 0}, false}, Case{{-1, 1, 0}, false}})
        EXPECT_EQ(MyHelper::IsInPolygon(c.p, kSquare2), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(MyHelper::IsInPolygon({0, 0, 0}, std::vector<Vector2>{}));
}

TEST(MyHelper, IsInPolygonVerticalLineFindsTheGroundUnderThePoint) {
    struct Case {
        std::vector<Vector3> outline;
        Vector3 p;
        bool result, isUp, found;
        float groundY;
    };
    const Case cases[] = {
        {kSquare3, {1, 3, 7}, true, true, true, 2},     // above: the top side is the ground
        {kSquare3, {1, 1, 0}, false, false, true, 0},   // inside
        {kSquare3, {1, -1, 0}, true, false, false, 0},  // below, outline above it
        // Outside the x span or no outline at all: no ground; the point itself, not -3.4e38.
        {kSquare3, {5, 3, 0}, true, true, false, 3},
        {{}, {1, 4, 0}, true, true, false, 4},
    };
    for (const Case& c : cases) {
        bool isUp = false, found = false;
        Vector3 hit;
        EXPECT_EQ(MyHelper::IsInPolygon(c.p, c.outline, isUp, hit, found), c.result);
        EXPECT_EQ(isUp, c.isUp);
        EXPECT_EQ(found, c.found);
        if (c.isUp) {
            EXPECT_FLOAT_EQ(hit.y, c.groundY);
            EXPECT_FLOAT_EQ(hit.x, c.p.x);
            EXPECT_FLOAT_EQ(hit.z, c.p.z);
        }
    }
}

TEST(MyHelper, SpansAtAHeight) {
    float minX = 0, maxX = 0;
    EXPECT_TRUE(MyHelper::FindGroundX({1, 5, 0}, kSquare3, minX, maxX));  // clamped below the top
    EXPECT_FLOAT_EQ(minX, 0);
    EXPECT_FLOAT_EQ(maxX, 1.99f);
    // A flat outline has no crossing.
    EXPECT_FALSE(MyHelper::FindGroundX({1.5f, 0, 0}, {{0, 0, 0}, {3, 0, 0}}, minX, maxX));
    EXPECT_EQ(minX, 1.5f);
    EXPECT_EQ(maxX, 1.5f);

    std::vector<Vector2> outline = kSquare2;
    MyHelper::FindMinMaxX({0, 1}, outline, minX, maxX);
    MyHelper::FindMinMaxX({0, 1}, outline, minX, maxX);
    EXPECT_FLOAT_EQ(minX, 0);
    EXPECT_FLOAT_EQ(maxX, 2);
    EXPECT_EQ(outline.size(), 4u);  // the caller's list is left as it was
    MyHelper::FindMinMaxX({0, 5}, outline, minX, maxX);
    EXPECT_EQ(minX, std::numeric_limits<float>::max());
    EXPECT_EQ(maxX, -std::numeric_limits<float>::max());
}

TEST(MyHelper, NearestPoints) {
    EXPECT_FLOAT_EQ(MyHelper::pointToLineDist({5, 4}, {0, 0}, {2, 0}), 5);  // beyond b: |p - b|
    EXPECT_FLOAT_EQ(MyHelper::pointToLineDist({-3, 0}, {0, 0}, {2, 0}), 3);
    EXPECT_EQ(MyHelper::pointToLineDist_Point({1, 5}, {0, 0}, {2, 0}), Vector2(1, 0));
    EXPECT_EQ(MyHelper::pointToLineDist_Point({1, 5}, {1, 1}, {1, 1}), Vector2(1, 1));

    // (0.5, 1.5) is 0.5 from the closing edge (x = 0) and from the top side (y = 2).
    EXPECT_EQ(MyHelper::pintoToPolygonMinDist({0.5f, 1.5f}, kSquare2), Vector2(0, 1.5f));
    EXPECT_EQ(MyHelper::pintoToPolygonMinDist({1, 0.2f}, kSquare2), Vector2(1, 0));
    const float big = std::numeric_limits<float>::max();
    EXPECT_EQ(MyHelper::pintoToPolygonMinDist({1, 1}, {}), Vector2(big, big));
}

}  // namespace
