/*
 * Checks Physics2D raycasts and point queries against colliders of known geometry. Box makes a
 * named box, most rays go straight down from above it, and HitNames reduces the hits to names so
 * that order and membership can be compared in one assertion. Only the test about following
 * transforms steps the world; the others expect new colliders and changed settings to count at
 * once. The final test leaves out the physics module to show that queries then come back empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {

class Physics2DQueryTest : public ::testing::Test {
protected:
    Physics2DQueryTest() { world.AddModule(std::make_unique<Physics2DModule>()); }

    // The position is the box's centre: a unit box at y -2 has its top at -1.5, which is where a
    // ray from above meets it.
    BoxCollider2D* Box(const std::string& name, Vector2 at, Vector2 size = {1, 1}, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->set_position({at.x, at.y, 0});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->set_size(size);
        return box;
    }

    // Keeps the order of the hits and any repeats, so a collider reported twice would show.
    static std::vector<std::string> HitNames(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    }

    World world;
};

using Names = std::vector<std::string>;

TEST_F(Physics2DQueryTest, RaycastAllReportsEveryHitNearestFirstWithPointAndDistance) {
    // Made out of order so that the result order comes from the distances.
    Box("far", {0, -6});
    Box("near", {0, -2});
    Box("mid", {0, -4});
    // This box spans x from 2.5 to 3.5, so a ray along x 0 must miss it.
    Box("aside", {3, -3});
    const auto hits = Physics2D::RaycastAll({0, 0}, {0, -1});
    // The loop below indexes expected by the number of hits, so a wrong count has to end the test
    // here.
    ASSERT_EQ(HitNames(hits), (Names{"near", "mid", "far"}));
    // Each distance is the depth of the box's centre less its half height, such as 2 - 0.5 = 1.5.
    const float expected[] = {1.5f, 3.5f, 5.5f};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].distance, expected[i], 1e-4f);
        EXPECT_NEAR(hits[i].point.y, -expected[i], 1e-4f);
        EXPECT_NEAR(hits[i].normal.y, 1, 1e-4f);
    }
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, -1}).collider->gameObject()->name(), "near");
}

// Hundreds of hits, made in a scrambled order, some of them at the same distance.
TEST_F(Physics2DQueryTest, TallStackComesBackNearestFirstWithTiesTogether) {
    constexpr int kRows = 300;
    for (int i = 0; i < kRows; ++i) {
        // 7919 and 300 share no factor, so the products modulo 300 visit each row exactly once: 0,
        // 119, 238, 57 and so on.
        const int row = (i * 7919) % kRows;  // every row once, out of order
        Box("row" + std::to_string(row), {0, -2.0f * static_cast<float>(row) - 2});
        // Rows 0, 50, 100, 150, 200 and 250 get a second box in the same place, which makes six
        // ties and 306 hits in total.
        if (row % 50 == 0) Box("twin" + std::to_string(row), {0, -2.0f * static_cast<float>(row) - 2});
    }
    const auto hits = Physics2D::RaycastAll({0, 0}, {0, -1});
    ASSERT_EQ(hits.size(), static_cast<size_t>(kRows + kRows / 50));
    for (size_t i = 1; i < hits.size(); ++i) ASSERT_LE(hits[i - 1].distance, hits[i].distance) << i;
    size_t i = 0;
    for (int row = 0; row < kRows; ++row) {
        const std::string n = std::to_string(row);
        const Names expected = row % 50 == 0 ? Names{"row" + n, "twin" + n} : Names{"row" + n};
        // Takes as many hits as this row should have. The sizes add up to the total asserted
        // above, so the slice stays inside the vector.
        Names here = HitNames({hits.begin() + static_cast<long>(i), hits.begin() + static_cast<long>(i + expected.size())});
        // Twins are equally far away and may come in either order, so they are sorted before the
        // comparison; "row" sorts before "twin", as in expected.
        std::sort(here.begin(), here.end());
        ASSERT_EQ(here, expected) << "at hit " << i;
        i += expected.size();
    }
}

TEST_F(Physics2DQueryTest, RayStartingInsideAColliderHitsItAtDistanceZero) {
    Box("around", {0, 0}, {2, 2});
    Box("below", {0, -3});
    const auto hits = Physics2D::RaycastAll({0.2f, 0.3f}, {0, -1});
    ASSERT_EQ(HitNames(hits), (Names{"around", "below"}));
    // Compared exactly: a ray that starts inside a collider reports its own origin, with no
    // computed intersection that could bring in rounding.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, Vector2(0.2f, 0.3f));
    // From y 0.3 down to the lower box's top at -2.5.
    EXPECT_NEAR(hits[1].distance, 2.8f, 1e-4f);
}

TEST_F(Physics2DQueryTest, DistanceLimitsTheRayAndUnlimitedReachesFarAway) {
    Box("near", {0, -2});
    Box("veryFar", {0, -5000});
    // The near box begins 1.5 below the origin, so a length of 1.0 stops short of it and 1.6 just
    // reaches it.
    struct Case {
        float distance;
        Names expected;
    } cases[] = {
        {1.0f, {}},
        {1.6f, {"near"}},
        {Physics2D::kInfinity, {"near", "veryFar"}},
    };
    for (const auto& c : cases) EXPECT_EQ(HitNames(Physics2D::RaycastAll({0, 0}, {0, -1}, c.distance)), c.expected) << c.distance;
    // Leaving out the distance must mean unlimited as well.
    const auto hits = Physics2D::RaycastAll({0, 0}, {0, -1});
    ASSERT_EQ(hits.size(), 2u);
    // Floats near 5000 are about 0.0005 apart, so a tolerance of 0.01 is fair at this range.
    EXPECT_NEAR(hits[1].distance, 4999.5f, 1e-2f) << "far hits keep their precision";
}

TEST_F(Physics2DQueryTest, LayerMaskDisabledCollidersAndInactiveObjectsAreSkipped) {
    Box("plain", {0, -2});
    Box("ignored", {0, -4}, {1, 1}, kIgnoreRaycastLayer);
    Box("layer8", {0, -6}, {1, 1}, 8);
    Box("disabled", {0, -8})->set_enabled(false);
    Box("inactive", {0, -10})->gameObject()->SetActive(false);
    // The default mask leaves out the ignore-raycast layer but takes in other layers such as 8.
    EXPECT_EQ(HitNames(Physics2D::RaycastAll({0, 0}, {0, -1})), (Names{"plain", "layer8"}));
    // A mask holds one bit per layer, so 1 << 8 picks layer 8 and nothing else.
    EXPECT_EQ(HitNames(Physics2D::RaycastAll({0, 0}, {0, -1}, Physics2D::kInfinity, 1 << 8)), (Names{"layer8"}));
    // The widest mask brings back the ignored layer, but not the disabled collider or the inactive
    // object, which no mask can select.
    EXPECT_EQ(HitNames(Physics2D::RaycastAll({0, 0}, {0, -1}, Physics2D::kInfinity, Physics2D::kAllLayers)),
              (Names{"plain", "ignored", "layer8"}));
}

TEST_F(Physics2DQueryTest, EveryShapeIsHitWhereItsOutlineIs) {
    auto* circle = GameObject::Create("circle")->AddComponent<CircleCollider2D>();
    circle->set_radius(0.5f);
    circle->transform()->set_position({0, -2, 0});
    // A U shape: the ray down its middle passes the opening and meets the bottom bar.
    auto* poly = GameObject::Create("poly")->AddComponent<PolygonCollider2D>();
    // The bottom bar's upper side is at local y -0.5, so with the object at y -5 the ray meets it
    // at 5.5. A shape filled in to its convex hull would be hit at 4 instead.
    poly->set_points({{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}});
    poly->transform()->set_position({0, -5, 0});
    auto* edge = GameObject::Create("edge")->AddComponent<EdgeCollider2D>();
    edge->set_points({{-1, 0}, {1, 0}});
    edge->transform()->set_position({0, -8, 0});
    const auto hits = Physics2D::RaycastAll({0, 0}, {0, -1});
    ASSERT_EQ(HitNames(hits), (Names{"circle", "poly", "edge"}));
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 8.0f, 1e-4f);
    // In the polygon's own space the two points are (0, 0.5), between the arms, and (0.75, 0.5),
    // inside the right arm, which spans x from 0.5 to 1.
    EXPECT_FALSE(poly->OverlapPoint({0, -4.5f})) << "inside the U's opening";
    EXPECT_TRUE(poly->OverlapPoint({0.75f, -4.5f}));
}

TEST_F(Physics2DQueryTest, CollidersFollowTheirTransformsAndRuntimeSizeChanges) {
    GameObject* parent = GameObject::Create("parent");
    BoxCollider2D* box = Box("child", {0, 0});
    box->transform()->SetParent(parent->transform());
    parent->transform()->set_position({5, 0, 0});
    parent->transform()->set_localScale({2, 2, 1});
    world.Step();  // colliders pick up moves in the fixed step
    // The parent puts the unit box at x 5 and doubles it, so it spans 4 to 6. A point at 5.9 lies
    // inside only if the scale is applied as well as the move.
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    const Bounds2D b = box->bounds();
    EXPECT_NEAR(b.min.x, 4, 1e-4f);
    EXPECT_NEAR(b.max.x, 6, 1e-4f);

    box->set_size({3, 1});
    box->set_offset({1, 0});
    // Size and offset are scaled by 2 too: the centre moves to 5 + 2 = 7 and the half width
    // becomes 3, so the box now ends at x 10. No step has run since the change.
    EXPECT_EQ(Physics2D::OverlapPoint({9.9f, 0}), box) << "size and offset apply at once";
}

TEST_F(Physics2DQueryTest, OverlapPointAllFindsEachContainingColliderOnce) {
    Box("a", {0, 0}, {2, 2});
    Box("b", {0.5f, 0}, {2, 2});
    Box("c", {5, 0});
    Box("hidden", {0, 0}, {2, 2}, kIgnoreRaycastLayer);
    auto* poly = GameObject::Create("concave")->AddComponent<PolygonCollider2D>();
    // The point queried below lies under the notch at (0, 0), inside the outline.
    poly->set_points({{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}});  // several triangles, one collider
    std::vector<std::string> names;
    for (Collider2D* c : Physics2D::OverlapPointAll({0.1f, -0.2f})) names.push_back(c->gameObject()->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Names{"a", "b", "concave"}));
    // With only the ignore-raycast layer in the mask, "hidden" is the single match.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, -0.2f}, 1 << kIgnoreRaycastLayer).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapPointAll({3, 3}).empty());
}

TEST_F(Physics2DQueryTest, DegenerateOutlinesMakeNoShapeAndNoFault) {
    // Each degenerate collider lies on the ray's path at its own height, so any shape made from
    // one would appear in the hits ahead of "real". The ray starts at y 0.5 to pass the
    // zero-radius circle at the origin too.
    Box("flat", {0, -1}, {0, 0});
    Box("sliver", {0, -2}, {0.001f, 0.001f});
    GameObject::Create("line")->AddComponent<PolygonCollider2D>()->set_points({{-1, -3}, {0, -3}, {1, -3}});
    GameObject::Create("pair")->AddComponent<PolygonCollider2D>()->set_points({{-1, -4}, {1, -4}});
    GameObject::Create("dot")->AddComponent<EdgeCollider2D>()->set_points({{0, -5}});
    GameObject::Create("point")->AddComponent<CircleCollider2D>()->set_radius(0);
    Box("real", {0, -7});
    EXPECT_EQ(HitNames(Physics2D::RaycastAll({0, 0.5f}, {0, -1})), (Names{"real"}));
}

TEST_F(Physics2DQueryTest, BoundsIntersection) {
    BoxCollider2D* a = Box("a", {0, 0}, {2, 2});
    BoxCollider2D* b = Box("b", {1.5f, 0}, {2, 2});
    BoxCollider2D* c = Box("c", {4, 0});
    // The first box ends at x 1 and the second begins at 0.5, so they overlap; the third begins at
    // 3.5.
    EXPECT_TRUE(a->bounds().Intersects(b->bounds()));
    EXPECT_FALSE(a->bounds().Intersects(c->bounds()));
}

TEST_F(Physics2DQueryTest, InstantiatedCopiesKeepTheirShapeAndSettings) {
    RegisterPhysicsComponents(ComponentRegistry::Instance());
    BoxCollider2D* box = Box("original", {0, -2}, {3, 1});
    box->set_offset({0.5f, 0});
    box->set_isTrigger(true);
    GameObject* copy = Instantiate(box->gameObject());
    copy->transform()->set_position({10, -2, 0});
    // The copy is centred at 10 + 0.5 with a half width of 1.5, so it ends at x 12. Without the
    // offset it would end at 11.5, and with the default size sooner still, so a hit at 11.9 needs
    // both values copied.
    const RaycastHit2D hit = Physics2D::Raycast({11.9f, 0}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), copy);
    EXPECT_TRUE(hit.collider->isTrigger());
}

TEST(Physics2DWithoutModule, QueriesFindNothing) {
    World world;
    GameObject::Create("box")->AddComponent<BoxCollider2D>();
    // With a physics module this ray and the point below would find the unit box at the origin.
    EXPECT_FALSE(Physics2D::Raycast({0, 2}, {0, -1}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
