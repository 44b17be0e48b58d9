#include <cmath>
#include <string>

#include "tests/game/support/InteractionFixture.h"
#include "engine/core/Time.h"

using GroundLineTest = InteractionTest;

// Above the line by more than 0.5 an item falls onto it; otherwise it hops and rests at the
// lower of its release height and the line. Its depth is its resting height from the start.
TEST_F(GroundLineTest, FallOrHopToTheFloor) {
    struct Case {
        const char* name;
        eng::Vector2 release;
        float restY;
        float firstDuration;
        bool hook;
    };
    const Case cases[] = {
        {"high above the line", {3, 1}, kGroundY, std::sqrt(2.0f) * 0.5f, true},
        {"inside the floor strip", {6, -2}, -2, 0.2f, false},
        {"0.4 above the line", {9, kGroundY + 0.4f}, kGroundY, 0.2f, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Goods* g = Item("Ball" + std::to_string(n++), {c.release.x, c.release.y, 0});
        int hooks = 0;
        float hookAt = -1;
        g->OnFallDown.Add([&] {
            ++hooks;
            hookAt = eng::Time::time();
        });
        h.Step(1);
        const float start = eng::Time::time();
        MyGroundLine::Instance()->DropDown(g);
        EXPECT_NEAR(g->moveY_Tween.Duration(), c.firstDuration, 1e-4);
        EXPECT_NEAR(g->transform()->position().z, c.restY, 1e-4);
        if (!c.hook) {
            h.Advance(0.21f);
            EXPECT_NEAR(g->transform()->position().y, c.release.y + 0.5f, 0.02f);
        }
        h.Advance(1);
        EXPECT_NEAR(g->transform()->position().y, c.restY, 1e-4);
        EXPECT_EQ(hooks, c.hook ? 1 : 0);
        if (c.hook) {
            EXPECT_NEAR(hookAt - start, c.firstDuration * 0.3f, 1.5f / 60);
        }
    }
}

TEST_F(GroundLineTest, ItemLowerOnTheFloorIsNearer) {
    Goods* a = Item("A", {2, -2, 0});
    Goods* b = Item("B", {2.5f, -2.5f, 0});
    h.Step(1);
    MyGroundLine::Instance()->DropDown(a);
    MyGroundLine::Instance()->DropDown(b);
    h.Advance(0.5f);
    EXPECT_LT(b->transform()->position().z, a->transform()->position().z);
}

// Without a ground line under the point a fall never ends below the room's bottom edge.
TEST_F(GroundLineTest, NoLineBelowStopsAtTheBottomEdge) {
    Goods* g = Item("Ball", {25, 2, 0});
    h.Step(1);
    EXPECT_FLOAT_EQ(MyGroundLine::Instance()->PointFromGround({25, 2, 0}), 2);
    MyGroundLine::Instance()->DropDown(g, {25, -6, 0});
    h.Advance(2);
    EXPECT_NEAR(g->transform()->position().y, kBottomY, 1e-4);
}
