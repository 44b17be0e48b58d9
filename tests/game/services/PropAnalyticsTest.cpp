#include <gtest/gtest.h>

#include <string>

#include "game/interaction/Goods.h"
#include "game/interaction/MyCollButton.h"
#include "game/kit/FireplaceVessel.h"
#include "tests/game/kit/KitRoomTest.h"

namespace {

// The living room's piano, log and fireplace each send their own analytics event, once for every
// click, pick-up and log put in; every event is also written to the log with a dashed prefix.
class PropAnalyticsTest : public KitRoomTest {
protected:
    int Sent(const std::string& event) const { return h.log().Count("----------------" + event); }
};

TEST_F(PropAnalyticsTest, PianoLogAndFireplaceEachSendTheirEvent) {
    ASSERT_TRUE(Enter(SceneNameType::Keting));
    const std::string piano = "客厅钢琴的点击次数", pickUp = "客厅木柴的拿起次数", burnt = "客厅壁炉放东西的次数";

    ASSERT_TRUE(Get<MyCollButton>("Piano"));
    Tap("Piano");
    Tap("Piano");
    EXPECT_EQ(Sent(piano), 2);

    FireplaceVessel* fire = Get<FireplaceVessel>("Fireplace");
    Goods* log = Get<Goods>("Log");
    Look(fire->transform()->position().x);
    h.DragWorld(log->transform()->position(), fire->transform()->position(), 0.3f);
    h.Advance(0.5f);
    ASSERT_EQ(log->parentVessel.get(), fire);
    EXPECT_EQ(Sent(pickUp), 1);
    EXPECT_EQ(Sent(burnt), 1);
    EXPECT_EQ(Sent(piano), 2) << "nothing else sends the piano's event";
}

}  // namespace
