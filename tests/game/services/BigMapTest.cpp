#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlatformModule.h"
#include "game/interaction/SceneProperty.h"
#include "game/services/BigMap.h"
#include "game/services/MyGameAdress.h"
#include "game/shell/BigMap_Btn.h"
#include "tests/game/support/ParentGate.h"

namespace {

// The home screen's app map, opened the one way it can be: by ContinueShow. Points are screen
// pixels from the bottom left; the map camera shows 100 pixels a unit.
class BigMapTest : public HomeScreenTest {
protected:
    static constexpr eng::Vector2 kMapButton{1690, 950};

    // The map's root is inactive, so it is reached from the button that knows it.
    BigMap* Map() const { return h.Find("UICanvas/RoomListPanel/BigMap_Btn")->GetComponent<BigMap_Btn>()->bigMap.get(); }
    eng::Transform* MapCam() const { return Map()->BMCam->transform(); }
    eng::Vector3 MainCam() const { return SceneProperty::Instance()->MainCam()->transform()->position(); }
    // Where a point of the map, in the map's own units, is on the screen.
    eng::Vector2 OnScreen(float x, float y) const {
        return {960 + (x - MapCam()->localPosition().x) * 100, 540 + (y - MapCam()->localPosition().y) * 100};
    }
    void Open() {
        Map()->ContinueShow();
        h.Step(2);
    }
};

}  // namespace

TEST_F(BigMapTest, TheMapButtonLeavesTheHomeScreenAsItIs) {
    const eng::Vector3 before = MainCam();
    h.Tap(kMapButton);
    h.Advance(1);
    EXPECT_FALSE(Map()->gameObject()->activeSelf());
    EXPECT_EQ(MainCam(), before);
}

// A drag pans the map camera one unit a pixel; the release glides it five times the last step
// further, 0.3 s a pixel of that step. The back sign restores the home screen's camera.
TEST_F(BigMapTest, DraggingPansAndGlidesAndTheBackSignReturns) {
    const eng::Vector3 home = MainCam();
    Open();
    EXPECT_EQ(MainCam(), BigMap::kAwayPosition);
    const float x0 = MapCam()->position().x;
    h.Press(0, {1000, 540});
    h.Step();
    h.Move(0, {960, 540});
    h.Step();
    EXPECT_NEAR(MapCam()->position().x, x0 + 40, 1e-3);
    h.Release(0);
    h.Step();
    h.Advance(12.5f);
    EXPECT_NEAR(MapCam()->position().x, x0 + 40 + 200, 1e-2);

    h.Tap({960 - 840, 540 + 440});
    h.Step();
    EXPECT_FALSE(Map()->gameObject()->activeSelf());
    EXPECT_EQ(MainCam(), home);
}

// A live pin tapped in place asks the gate for its store page; dragged from, it opens nothing;
// a pin of an app still to come takes no taps.
TEST_F(BigMapTest, OnlyATapInPlaceOnALivePinOpensItsStorePage) {
    Open();
    // The dormant map has no screen of its own: the home screen's cards are put away to reach its pins.
    h.Find("UICanvas/RoomListPanel/RoomList")->SetActive(false);
    h.Tap(OnScreen(-6, 1));
    h.Step();
    ASSERT_TRUE(gate.Shown());
    gate.Pass();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.playhouse.kitchen"}));

    h.Press(0, OnScreen(-6, 1));
    h.Step();
    h.Move(0, OnScreen(-6, 1) + eng::Vector2(3, 0));
    h.Step();
    h.Release(0);
    h.Step();
    EXPECT_FALSE(gate.Shown()) << "a drag from a pin is no tap";
    EXPECT_FALSE(Map()->transform()->Find("Pin_bakery")->gameObject()->GetComponent<eng::BoxCollider>()->enabled());
}

// The row of tiles never ends: the tile coming into view at the right end brings the left end's
// tile over to its right.
TEST_F(BigMapTest, TheLeftEndTileMovesRightOfTheTileComingIntoView) {
    Open();
    h.Press(0, {960, 540});
    h.Step();
    h.Move(0, {955, 540});
    h.Step();
    h.Step();
    const std::vector<eng::Ref<eng::BoxCollider>>& row = Map()->mapeItems;
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0]->gameObject()->name(), "Tile1");
    EXPECT_EQ(row[2]->gameObject()->name(), "Tile0");
    EXPECT_NEAR(row[2]->transform()->localPosition().x, 38.4f, 1e-3);
    h.Release(0);
}

TEST(StoreLinkTable, OpensTheHuaweiStoreOnlyForAHuaweiBuild) {
    const auto rows = MyGameAdress::Parse(R"({"a": {"android": "market://details?id=x.a", "huawei": "x.a.hw"}, "b": 3})", "test");
    ASSERT_EQ(rows.size(), 1u) << "a row that is no object is left out";
    EXPECT_EQ(rows.at("a").huawei, "x.a.hw");
    EXPECT_TRUE(MyGameAdress::Parse("[1]", "test").empty());
}
