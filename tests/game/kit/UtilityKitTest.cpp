#include <gtest/gtest.h>

#include <cmath>

#include "game/kit/Destroy.h"
#include "tests/game/kit/KitRoomTest.h"

// The party room's welcome banner is there while its time lasts and then gone for good.
TEST_F(KitRoomTest, WelcomeBannerLeavesWhenItsTimeIsUp) {
    ASSERT_TRUE(Enter(SceneNameType::GameRoom));
    Destroy* banner = Get<Destroy>("WelcomeBanner");
    ASSERT_GT(banner->tiem, 0.5f) << "still showing when the room has just opened";
    h.Advance(banner->tiem - 0.2f);
    ASSERT_NE(room->Find("WelcomeBanner"), nullptr);
    h.Advance(0.4f);
    EXPECT_EQ(room->Find("WelcomeBanner"), nullptr);
}
