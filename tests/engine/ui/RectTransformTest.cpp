/*
 * Checks how anchors, pivot, anchored position and size delta together determine a rect's local
 * position and extent, and how they follow later changes. Each test starts with a 200x100 parent
 * centred on its pivot and creates children under it. It then changes one side of the relation,
 * such as the parent's size, the transform's position or the parent link, and reads the other side
 * back. Rects are relative to their own pivot, while local positions are relative to the parent's
 * pivot, so an edge in parent space is the sum of both.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

void ExpectVec(const Vector2& actual, const Vector2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.width, expected.width, 1e-4f);
    EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

// Drops z, which takes no part in anchoring, so the result can go to ExpectVec.
Vector2 Local(const Transform* t) { return {t->localPosition().x, t->localPosition().y}; }

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        parent = GameObject::Create("Parent", nullptr, true)->rectTransform();
        parent->set_sizeDelta({200, 100});  // rect (-100, -50) .. (100, 50)
    }
    RectTransform* Child() { return GameObject::Create("Child", parent, true)->rectTransform(); }

    World world;
    RectTransform* parent = nullptr;
};

// The inputs for one child, followed by its local position in the parent and its rect around its
// own pivot.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 expectedLocal;
    Rect expectedRect;
};

// Size is the anchor span times the parent's size plus sizeDelta: the stretched case gives 200 -
// 20 = 180 by 100 - 10 = 90. The position is the anchor point plus anchoredPosition: the
// bottom-left case gives (-100, -50) + (5, 5) = (-95, -45). The rect starts at minus pivot times
// size, so a pivot at the top of a 20 high rect puts its y at -20.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 5}, {40, 20}, {10, 5}, {-20, -10, 40, 20}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 20}, {-95, -45}, {0, 0, 40, 20}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 30}, {90, 40}, {-30, -30, 30, 30}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}},
        {"stretched across, hung from its top", {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 7}, {0, 20}, {0, 7},
         {-100, -20, 200, 20}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Child();
        rt->set_anchorMin(c.anchorMin);
        rt->set_anchorMax(c.anchorMax);
        rt->set_pivot(c.pivot);
        rt->set_sizeDelta(c.sizeDelta);
        // Set last, so the position checked below comes from this value with the final anchors,
        // pivot and size in place.
        rt->set_anchoredPosition(c.anchoredPosition);
        ExpectVec(Local(rt), c.expectedLocal, "local position");
        ExpectRect(rt->rect(), c.expectedRect);
        ExpectVec(rt->anchoredPosition(), c.anchoredPosition, "anchored position");
    }
}

// The parent's new rect runs from (-200, -150) to (200, 150). The stretched child becomes 400 - 20
// = 380 by 300 - 20 = 280, and the corner child sits at (200 - 5, 150 - 5). The grandchild is
// measured from the stretched child's new lower-left corner: (-190, -140) + (10, 10) = (-180,
// -130).
TEST_F(RectTransformTest, ResizingTheParentKeepsAnchoredPositionsAndStretchesStretchedChildren) {
    RectTransform* stretched = Child();
    stretched->set_anchorMin({0, 0});
    stretched->set_anchorMax({1, 1});
    stretched->set_sizeDelta({-20, -20});
    RectTransform* corner = Child();
    corner->set_anchorMin({1, 1});
    corner->set_anchorMax({1, 1});
    corner->set_anchoredPosition({-5, -5});
    RectTransform* grandchild = GameObject::Create("Grandchild", stretched, true)->rectTransform();
    grandchild->set_anchorMin({0, 0});
    grandchild->set_anchorMax({0, 0});
    grandchild->set_anchoredPosition({10, 10});

    // One resize has to reach two levels down: the grandchild's own settings and its parent's are
    // not touched again.
    parent->set_sizeDelta({400, 300});

    ExpectRect(stretched->rect(), {-190, -140, 380, 280});
    ExpectVec(Local(corner), {195, 145}, "corner child follows its corner");
    ExpectVec(corner->anchoredPosition(), {-5, -5}, "corner anchored position");
    ExpectVec(Local(grandchild), {-180, -130}, "grandchild follows the stretched child's corner");
}

// The anchor is the parent's lower-left corner at (-100, -50), so local (-50, 0) reads back as
// (50, 50). With the parent at x = 1000, world (1000, 0) is local (0, 0), which gives (100, 50).
TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = Child();
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_anchoredPosition({10, 10});

    rt->set_localPosition({-50, 0, 3});
    ExpectVec(rt->anchoredPosition(), {50, 50}, "after a local move");
    parent->set_position({1000, 0, 0});
    ExpectVec(rt->anchoredPosition(), {50, 50}, "a parent's move leaves it alone");
    rt->set_position({1000, 0, 3});
    ExpectVec(rt->anchoredPosition(), {100, 50}, "after a world move");
    EXPECT_FLOAT_EQ(rt->localPosition().z, 3) << "layout keeps z";
}

// The child stands at world x = 20 and the new parent's centre at 300, so the anchored x becomes
// 20 - 300 = -280 while the world position stays.
TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceAndRebasesTheAnchoredPosition) {
    RectTransform* other = GameObject::Create("Other", nullptr, true)->rectTransform();
    other->set_sizeDelta({50, 50});
    other->set_position({300, 0, 0});
    RectTransform* rt = Child();
    rt->set_anchoredPosition({20, 0});
    // Taken by value before the move, so it still holds the old place afterwards.
    const Vector3 before = rt->position();

    rt->SetParent(other);
    EXPECT_NEAR(rt->position().x, before.x, 1e-4f);
    ExpectVec(rt->anchoredPosition(), {-280, 0}, "relative to the new parent's centre");

    // A plain transform parent has no rect: the anchored position is the local position.
    GameObject* plain = GameObject::Create("Plain");
    rt->SetParent(plain->transform());
    ExpectVec(rt->anchoredPosition(), Local(rt), "under a plain transform");
}

// Moving the parent's pivot to its corner makes the centre anchor differ from the local origin;
// otherwise a child left at (0, 0) would look correctly placed.
TEST_F(RectTransformTest, ObjectCreatedUnderAParentStandsAtItsAnchors) {
    parent->set_pivot({0, 0});  // rect (0, 0) .. (200, 100): its centre is at (100, 50)
    RectTransform* rt = Child();
    ExpectVec(rt->anchoredPosition(), {0, 0}, "as scene data leaves it");
    ExpectVec(Local(rt), {100, 50}, "at the centre anchor");
    rt->set_sizeDelta({10, 10});
    ExpectVec(Local(rt), {100, 50}, "resizing does not move it");

    // One placed by code before its layout was read keeps that place.
    RectTransform* placed = Child();
    // Local (5, 5) less the anchor point (100, 50) is (-95, -45).
    placed->set_localPosition({5, 5, 0});
    ExpectVec(placed->anchoredPosition(), {-95, -45}, "relative to the centre anchor");
}

// The offsets move the lower-left corner to (-90, -30) and the upper-right to (70, 45). That makes
// the rect 160x75 with its centre at (-10, 7.5); seen from that centre it starts at (-80, -37.5).
TEST_F(RectTransformTest, OffsetsAndEdgeInsetsMoveTheEdges) {
    RectTransform* rt = Child();
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_sizeDelta({0, 0});
    rt->set_offsetMin({10, 20});
    rt->set_offsetMax({-30, -5});
    ExpectRect(rt->rect(), {-80, -37.5f, 160, 75});
    ExpectVec(Local(rt), {-10, 7.5f}, "centre between the new edges");

    // Both vertical anchors go to the parent's top edge, so the height no longer stretches. The
    // top lies at 50 - 15 = 35 and the height is the given 40.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
    EXPECT_FLOAT_EQ(rt->anchorMin().y, 1);
    EXPECT_FLOAT_EQ(rt->anchorMax().y, 1);
    EXPECT_NEAR(rt->localPosition().y + rt->rect().y + rt->rect().height, 50 - 15, 1e-4f) << "top edge 15 below";
    EXPECT_NEAR(rt->rect().height, 40, 1e-4f);
}

}  // namespace
