/*
 * Covers where a dropped item ends up: the fall or hop onto a receptor, the landing point on a
 * surface, the depth given to it there, and the doll part that takes it. Most tests run a table of
 * cases, each with its own receptor and item, and compare tween durations or positions with
 * hand-computed numbers. HitSth is called directly for the outline, depth and doll checks, while
 * the bounce goes through InVessel and simulated time.
 */
#include <cmath>
#include <string>
#include <vector>

#include "FakeDoll.h"
#include "tests/game/support/InteractionFixture.h"
#include "engine/core/Time.h"
#include "engine/render/SortingGroup.h"

using PlacementTest = InteractionTest;
using T = _MyTitleEnum;

// An out-bounce receptor: a fall from more than 0.5 above, else a hop up 0.5 and down.
TEST_F(PlacementTest, OutBounceFallsFromHighAndHopsFromLow) {
    struct Case {
        float releaseY;
        float firstDuration;
        float hookAt;  // negative: no fall hook
    };
    // The fall lasts half the square root of the height, about 0.71 s from 2, and its hook fires
    // after 30 percent of that, about 0.21 s. The release at 0.3 is below the 0.5 limit, so it
    // starts with the 0.2 s rise.
    const Case cases[] = {{2, std::sqrt(2.0f) * 0.5f, std::sqrt(2.0f) * 0.5f * 0.3f}, {0.3f, 0.2f, -1}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseY);
        const float x = -6.0f + 6 * n++;
        Vessel* v = Receptor("Stool" + std::to_string(n), {x, 0, 0}, {1, 0.2f}, T::chair);
        Goods* g = Item("Toy" + std::to_string(n), {x, c.releaseY, 0});
        int hooked = 0;
        float hookedAt = -1;
        g->OnFallDown.Add([&] {
            ++hooked;
            hookedAt = eng::Time::time();
        });
        h.Step(1);
        const float start = eng::Time::time();
        v->InVessel(g);
        EXPECT_NEAR(g->moveY_Tween.Duration(), c.firstDuration, 1e-4);
        if (c.hookAt < 0) {
            // Just past the 0.2 s rise, moveY_Tween already holds the 0.15 s way down, while the
            // item is still within 0.02 of the top.
            h.Advance(0.21f);
            EXPECT_NEAR(g->transform()->localPosition().y, 0.5f, 0.02f) << "top of the hop";
            EXPECT_NEAR(g->moveY_Tween.Duration(), 0.15f, 1e-4);
        }
        h.Advance(1);
        EXPECT_NEAR(g->transform()->localPosition().y, 0, 1e-4);
        EXPECT_EQ(hooked, c.hookAt < 0 ? 0 : 1);
        if (c.hookAt >= 0) {
            // The hook can fire only on a frame, so the time may be off by up to one and a half
            // frames at 60 per second.
            EXPECT_NEAR(hookedAt - start, c.hookAt, 1.5f / 60);
        }
    }
}

// Landing x and y on a two-point surface, by ObjInVessel and the item's rest width.
TEST_F(PlacementTest, TwoPointSurfaceLandingPoint) {
    struct Case {
        const char* name;
        std::vector<eng::Vector3> points;
        int pointCount;  // more than the children: only the children count
        bool objInVessel;
        float dropX;
        eng::Vector2 landing;
    };
    // The slope rises 2 over 4, so y is half of x. An item 1 wide dropped at 3.9 is held back to 4
    // - 0.5 = 3.5 when it must fit whole, but stays at 3.9 when only its x counts. A span of 0.8
    // cannot hold it, so it goes to the middle, 0.4. Points with the same x have no slope to
    // follow: the result is x 1.01 at the first point's height.
    const Case cases[] = {
        {"on the slope", {{0, 0, 0}, {4, 2, 0}}, 2, true, 1, {1, 0.5f}},
        {"kept inside by half its width", {{0, 0, 0}, {4, 2, 0}}, 2, true, 3.9f, {3.5f, 1.75f}},
        {"only its x kept inside", {{0, 0, 0}, {4, 2, 0}}, 2, false, 3.9f, {3.9f, 1.95f}},
        {"a span narrower than the item", {{0, 0, 0}, {0.8f, 0, 0}}, 2, true, 0.7f, {0.4f, 0}},
        {"points sharing one x", {{1, 0, 0}, {1, 2, 0}}, 2, false, 1, {1.01f, 0}},
        {"a point count above the children", {{0, 0, 0}, {4, 2, 0}}, 5, true, 1, {1, 0.5f}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vessel* v = Receptor("Table" + std::to_string(n), {0, 0, 0}, {4, 2}, T::shelf);
        Points(v, c.points);
        v->pointCount = c.pointCount;
        v->ObjInVessel = c.objInVessel;
        Goods* g = Item("Cup" + std::to_string(n++), {c.dropX, 3, 0});
        // The clamp has to use the rest width of 1. With the carried width of 1.2 the second case
        // would land at 3.4 instead of 3.5.
        g->transform()->set_localScale({1.2f, 1.2f, 1.2f});  // still at its carried size
        h.Step(1);
        const eng::Vector3 end = v->GetEndPosInVessel(g, {c.dropX, 3, 0});
        EXPECT_NEAR(end.x, c.landing.x, 1e-4);
        EXPECT_NEAR(end.y, c.landing.y, 1e-4);
        // The tables share one position, so each is removed before the next case builds its own.
        eng::DestroyImmediate(v->gameObject());
    }
}

TEST_F(PlacementTest, PolygonWithoutALaterPointRestsOnItsLastPoint) {
    Vessel* rock = Receptor("Rock", {0, 0, 0}, {4, 4}, T::rock);
    Points(rock, {{3, 2, 0}, {1, 0, 0}, {1, 3, 0}});
    float y = 0;
    // At x 2 the outline is crossed at y 1 and, by the edge closing (1, 3) to (3, 2), at y 2.5.
    // From 0.5 both lie above, so the call returns false and gives the last point's height, 3.
    // From 4 it returns true with the upper crossing.
    EXPECT_FALSE(HitSth::Instance()->GreaterThan2Point({2, 0.5f, 0}, rock, y));
    EXPECT_FLOAT_EQ(y, 3);
    EXPECT_TRUE(HitSth::Instance()->GreaterThan2Point({2, 4, 0}, rock, y)) << "nothing of the outline above";
    EXPECT_NEAR(y, 2.5f, 1e-4);
}

// Lower items nearer: a smaller z outside sorting groups, a higher order inside them.
TEST_F(PlacementTest, DepthInsideAReceptor) {
    struct Case {
        bool grouped;
        InVesselZBaseType zBase;
        float localY;
        int order;  // -1: order unchanged
        float localZ, worldZ;  // NaN: not checked
    };
    const float any = NAN;
    // Inside a group the order is 1000 minus 100 times the local y: 0.5 gives 950 and -0.25 gives
    // 1025. With baseThisZ the local z is y / 30, while posY uses the world height, 2 + 0.5 = 2.5.
    // Without a group the world z is 2.5 even with baseThisZ, and the order stays at the 3 set
    // below.
    const Case cases[] = {
        {true, InVesselZBaseType::baseThisZ, 0.5f, 950, 0.5f / 30, any},
        {true, InVesselZBaseType::baseThisZ, -0.25f, 1025, -0.25f / 30, any},
        {true, InVesselZBaseType::posY, 0.5f, 950, any, 2.5f},
        {false, InVesselZBaseType::baseThisZ, 0.5f, -1, any, 2.5f},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        eng::GameObject* stand = Child("Stand" + std::to_string(n), {0, 2, 0});
        if (c.grouped) stand->AddComponent<eng::SortingGroup>();
        Vessel* v = Receptor("Tray" + std::to_string(n), {0, 2, 0}, {2, 1}, T::shelf, -1, stand);
        v->zBaseType = c.zBase;
        Goods* g = Item("Bun" + std::to_string(n++), {0, 2.5f, 0}, {}, {1, 1}, v->gameObject());
        g->this_SR->sortingOrder = 3;
        HitSth::SortingGoods(v, {0, c.localY, 0}, g);
        EXPECT_EQ(g->ThisSortingOrder(), c.order < 0 ? 3 : c.order);
        if (!std::isnan(c.localZ)) {
            EXPECT_NEAR(g->transform()->localPosition().z, c.localZ, 1e-5);
        }
        if (!std::isnan(c.worldZ)) {
            EXPECT_NEAR(g->transform()->position().z, c.worldZ, 1e-5);
        }
    }
}

// The front doll first; within a doll the item's own title order; a refusing part falls back to
// the next title of the same doll before the dolls behind.
TEST_F(PlacementTest, DropOnDollsFrontDollAndTitleOrderFirst) {
    struct Case {
        bool frontMouth, frontHand;
        const char* taker;
    };
    const Case cases[] = {{true, true, "Front/Mouth"}, {false, true, "Front/Hand"}, {false, false, "Back/Mouth"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taker);
        // Declared per case, because the parts keep a pointer to it. The dolls are destroyed at
        // the end of the same pass, so none outlives the list or catches the next case's item.
        std::vector<std::string> taken;
        FakeDoll* back = Child("Back", {0, 0, 1})->AddComponent<FakeDoll>();
        FakeDoll* front = Child("Front", {0, 0, 0.5f})->AddComponent<FakeDoll>();
        for (FakeDoll* d : {back, front}) {
            // The back doll accepts with both parts, so it must lose whenever a front part
            // accepts. It gets the bread only in the last case, where both front parts refuse.
            d->AddPart("Mouth", T::character_Mouth, &taken)->accept = d != front || c.frontMouth;
            d->AddPart("Hand", T::characters_hand, &taken)->accept = d != front || c.frontHand;
        }
        Goods* food = Item("Bread", {0, 2, 0});
        food->hitCharaTitles = {T::character_Mouth, T::characters_hand};
        EXPECT_TRUE(HitSth::Instance()->HitCharaVessel(food));
        EXPECT_EQ(taken, std::vector<std::string>{c.taker});
        for (eng::GameObject* go : {back->gameObject(), front->gameObject(), food->gameObject()}) eng::DestroyImmediate(go);
    }
}

TEST_F(PlacementTest, ItemForReceptorTitlesOnDollsLogsAndIsStillTried) {
    std::vector<std::string> taken;
    Child("Doll", {0, 0, 0})->AddComponent<FakeDoll>()->AddPart("Body", T::characters_body, &taken);
    Goods* coat = Item("Coat", {0, 2, 0});
    coat->hitCharaTitles = {T::characters_body};
    EXPECT_TRUE(HitSth::Instance()->HitCharaVessel(coat));
    // The message says that charaVesselTypes contains receptors other than those of the dolls. It
    // is a warning only, as the call above still returns true.
    EXPECT_TRUE(h.log().Contains("charaVesselTypes 含有除小人容器外其他容器"));
}
