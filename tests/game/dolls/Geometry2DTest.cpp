/*
 * Checks the convexity test and the segment clipping of Geometry2D against small polygons with
 * answers worked out by hand. The same square is given in both windings, because neither result
 * may depend on the order of the corners. The cases also cover polygons without area and segments
 * that only touch a corner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/dolls/Geometry2D.h"

namespace {

using eng::Vector2;

const std::vector<Vector2> kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
const std::vector<Vector2> kSquareClockwise = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

TEST(Geometry2D, IsConvexWithTolerance) {
    struct Case {
        const char* label;
        std::vector<Vector2> polygon;
        bool convex;
    };
    // The small dent has edges (1, 4e-6) and (1, -4e-6), whose cross product is -8e-6, within the
    // tolerance; the real dent gives -1. Polygons with no area are not convex.
    const Case cases[] = {
        {"square", kSquare, true},
        {"clockwise square", kSquareClockwise, true},
        {"collinear mid-edge corner", {{-1, -1}, {0, -1}, {1, -1}, {1, 1}, {-1, 1}}, true},
        // A dent whose cross product is below 1e-5 is read as straight; a real dent is not.
        {"dent within tolerance", {{-1, -1}, {0, -1 + 4e-6f}, {1, -1}, {1, 1}, {-1, 1}}, true},
        {"dent", {{-1, -1}, {0, -0.5f}, {1, -1}, {1, 1}, {-1, 1}}, false},
        {"two corners", {{0, 0}, {1, 0}}, false},
        {"all on one line", {{0, 0}, {1, 0}, {2, 0}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Geometry2D::IsConvex(c.polygon), c.convex) << c.label;
}

TEST(Geometry2D, ClipSegmentFromTheAnchorStopsOnTheBorder) {
    struct Case {
        Vector2 finger;
        Vector2 second;
    };
    // From the anchor (0, 0): outside, the far end lands on the border toward the finger; inside,
    // the segment is whole and its far end is the finger.
    const Case cases[] = {{{3, 0}, {1, 0}}, {{3, 3}, {1, 1}}, {{0.5f, 0.2f}, {0.5f, 0.2f}}, {{0, -4}, {0, -1}}};
    // The finger at (3, 3) leaves the square a third of the way along, at (1, 1); the one at (0,
    // -4) leaves after a quarter.
    for (const auto* polygon : {&kSquare, &kSquareClockwise})
        for (const Case& c : cases) {
            const auto clip = Geometry2D::ClipSegment({0, 0}, c.finger, *polygon);
            ASSERT_TRUE(clip) << c.finger.x << "," << c.finger.y;
            EXPECT_NEAR(clip->first.x, 0, 1e-6f);
            EXPECT_NEAR(clip->first.y, 0, 1e-6f);
            EXPECT_NEAR(clip->second.x, c.second.x, 1e-6f);
            EXPECT_NEAR(clip->second.y, c.second.y, 1e-6f);
        }
}

TEST(Geometry2D, ClipSegmentOutsideTouchingOrCrossing) {
    EXPECT_FALSE(Geometry2D::ClipSegment({2, 2}, {3, 0}, kSquare));
    EXPECT_FALSE(Geometry2D::ClipSegment({2, -3}, {2, 3}, kSquare));  // parallel, outside
    // Two corners enclose nothing, so there is no part to return even though the segment starts on
    // one of them.
    EXPECT_FALSE(Geometry2D::ClipSegment({0, 0}, {1, 0}, {{0, 0}, {1, 1}}));

    // The segment runs along x + y = 2 and meets this unit square only at (1, 1): a touch is a
    // result of zero length, not a miss.
    const auto corner = Geometry2D::ClipSegment({0, 2}, {2, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ASSERT_TRUE(corner);
    EXPECT_TRUE(corner->IsPoint());
    EXPECT_EQ(corner->first, Vector2(1, 1));

    // The ends keep the segment's direction: first is where it enters, second where it leaves.
    const auto through = Geometry2D::ClipSegment({-3, 0.5f}, {3, 0.5f}, kSquare);
    ASSERT_TRUE(through);
    EXPECT_EQ(through->first, Vector2(-1, 0.5f));
    EXPECT_EQ(through->second, Vector2(1, 0.5f));
}

}  // namespace
