#include <gtest/gtest.h>

#include <cmath>

#include "game/framework/MyHelper.h"
#include "game/kit/FishMove.h"
#include "game/kit/FishMoveRange.h"
#include "game/kit/Port_FishMove.h"
#include "game/kit/Port_FishMoveRange.h"
#include "tests/game/kit/KitRoomTest.h"

// Every point the pond draws for its fish lies inside its outline, and the outline of the
// untouchable fish is read once.
TEST_F(KitRoomTest, PondDrawsItsPointsInsideItsOutline) {
    ASSERT_TRUE(Enter(SceneNameType::Yongchi));
    FishMoveRange* range = Get<FishMoveRange>("FishPond");
    std::vector<eng::Vector2> outline;
    for (const auto& t : range->range_Tfs) outline.emplace_back(t->position());
    for (int i = 0; i < 1000; ++i) {
        const eng::Vector3 p = range->GetNextPoint_World({0, 0, 0});
        ASSERT_TRUE(MyHelper::IsInPolygon(p, outline)) << p.x << ", " << p.y;
    }
    Port_FishMoveRange* port = Get<Port_FishMoveRange>("FishPond");
    ASSERT_EQ(port->range_V3s.size(), 4u) << "read when the fish first swam";
    port->range_Tfs[2]->set_localPosition({50, 50, 0});
    for (int i = 0; i < 200; ++i) ASSERT_LT(port->GetNextPoint({0, 0, 0}).x, 4.6f) << "moving a corner later changes nothing";

    // An outline with no inside would draw for ever: the fish stays where it is instead.
    for (int corner : {1, 3}) range->range_Tfs[corner]->set_position(range->range_Tfs[0]->position());
    const eng::Vector3 here{8, -3, 0};
    EXPECT_EQ(range->GetNextPoint_World(here), here);
}

// The goldfish swims about on its own; carried, it faces the finger's way at the drag scale,
// neither swims nor bobs, and let go it stays where it was let go, shrinks back and swims on.
TEST_F(KitRoomTest, GoldfishFacesTheFingerAndSwimsOnAfterRelease) {
    ASSERT_TRUE(Enter(SceneNameType::Yongchi));
    FishMove* fish = Get<FishMove>("FishPond/Goldfish");
    const eng::Vector3 start = fish->transform()->position();
    h.Advance(1);
    EXPECT_NE(fish->transform()->position(), start) << "it swims by itself";
    const eng::Vector3 at = fish->transform()->position();
    Look(at.x);
    h.PressWorld(0, at);
    h.Step(2);
    ASSERT_TRUE(fish->mouseDown);
    EXPECT_FALSE(fish->moveTween.IsActive());
    for (int i = 1; i <= 5; ++i) {
        h.MoveWorld(0, at + eng::Vector3(0.3f * static_cast<float>(i), 0.1f, 0));
        h.Step();
    }
    EXPECT_NEAR(fish->transform()->localScale().x, 1.2f, 1e-3f) << "facing right at the drag scale";
    for (int i = 1; i <= 3; ++i) {
        h.MoveWorld(0, at + eng::Vector3(1.5f - 0.3f * static_cast<float>(i), 0.1f, 0));
        h.Step();
    }
    EXPECT_NEAR(fish->transform()->localScale().x, -1.2f, 1e-3f) << "facing left";
    const eng::Vector3 letGo = fish->transform()->position();
    h.Release(0);
    h.Advance(0.2f);
    EXPECT_NEAR(fish->transform()->localScale().x, -1, 1e-3f);
    EXPECT_NEAR(fish->transform()->position().x, letGo.x, 1e-3f) << "no drop search";
    EXPECT_NEAR(fish->transform()->position().y, letGo.y, 1e-3f);
    h.Advance(2.5f);
    EXPECT_NE(fish->transform()->position(), letGo) << "swimming again";
}

// The blue fish nobody can touch keeps swimming from point to point, facing its way.
TEST_F(KitRoomTest, BlueFishSwimsOnItsOwn) {
    ASSERT_TRUE(Enter(SceneNameType::Yongchi));
    Port_FishMove* fish = Get<Port_FishMove>("FishPond/BlueFish");
    const eng::Vector3 start = fish->transform()->localPosition();
    h.Advance(1);
    EXPECT_NE(fish->transform()->localPosition(), start);
    EXPECT_EQ(std::abs(fish->transform()->localScale().x), 1);
    EXPECT_LE(std::abs(fish->transform()->localPosition().x), 4.5f + 1e-3f);
}
