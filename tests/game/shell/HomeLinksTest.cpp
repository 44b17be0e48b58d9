#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/interaction/DontDestory.h"
#include "game/shell/RoomList.h"
#include "tests/game/support/ParentGate.h"

namespace {

using HomeLinksTest = HomeScreenTest;

const std::string kStore = "https://play.google.com/store/apps/details?id=";

}  // namespace

// Every button of the home screen that leaves the game asks the parents' gate first and, once it
// is passed, opens exactly its page through the one way out (which logs where it leads); the map
// button opens nothing and asks nothing.
TEST_F(HomeLinksTest, EachButtonOpensItsPageThroughTheOneWayOut) {
    const struct {
        const char* button;
        eng::Vector2 at;
        std::vector<std::string> opened;
    } cases[] = {
        {"rating", {1830, 950}, {kStore + "com.playhouse.pretendplay&showAllReviews=true"}},
        {"map", {1690, 950}, {}},
        // The privacy button brings up the privacy notice, whose own links leave through the gate.
        {"privacy", {130, 60}, {}},
    };
    for (const auto& c : cases) {
        const size_t before = Opened().size();
        h.log().Clear();
        h.Tap(c.at);
        h.Step();
        EXPECT_EQ(gate.Shown(), !c.opened.empty()) << c.button;
        EXPECT_EQ(Opened().size(), before) << c.button << " opens nothing before the gate is passed";
        if (gate.Shown()) gate.Pass();
        const std::vector<std::string> now(Opened().begin() + static_cast<long>(before), Opened().end());
        EXPECT_EQ(now, c.opened) << c.button;
        EXPECT_EQ(h.log().Contains(eng::LogType::Log, "Leaving the game for"), !c.opened.empty()) << c.button;
        EXPECT_EQ(DontDestory::Instance()->nextSceneName, SceneNameType::None) << c.button;
    }
}

// The store openers of the persistent root, which the promotion pages call, leave the same way,
// each behind the gate.
TEST_F(HomeLinksTest, StoreOpenersLeaveThroughTheOneWayOut) {
    const std::function<void()> openers[] = {
        [] { DontDestory::OpenMarket_BkgName("com.example.app"); },
        [] { DontDestory::OpenHuaweiMarket("com.example.other"); },
        [] { DontDestory::OpenMarket_Link("https://example.com/page"); },
    };
    for (const auto& open : openers) {
        open();
        h.Step();
        ASSERT_TRUE(gate.Shown());
        gate.Pass();
    }
    EXPECT_EQ(Opened(), (std::vector<std::string>{kStore + "com.example.app", kStore + "com.example.other",
                                                  "https://example.com/page"}));
    int left = 0;
    for (const eng::LogEntry& e : h.log().entries()) left += e.message.starts_with("Leaving the game for");
    EXPECT_EQ(left, 3);
}
