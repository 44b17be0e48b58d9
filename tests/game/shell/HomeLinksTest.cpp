#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlatformModule.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/interaction/DontDestory.h"
#include "game/shell/RoomList.h"

namespace {

// The home screen as shipped, with the links a tap would open recorded instead of opened.
class HomeLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(2.5f);
    }
    const std::vector<std::string>& Opened() {
        return h.world().GetModule<eng::PlatformModule>()->openedUrls();
    }
    eng::testing::Harness h;
};

const std::string kStore = "https://play.google.com/store/apps/details?id=";

}  // namespace

// Every button of the home screen that leaves the game opens exactly its page, and each goes
// through the one way out (which logs where it leads); the map button opens nothing.
TEST_F(HomeLinksTest, EachButtonOpensItsPageThroughTheOneWayOut) {
    const struct {
        const char* button;
        eng::Vector2 at;
        std::vector<std::string> opened;
    } cases[] = {
        {"rating", {1830, 950}, {kStore + "com.playhouse.pretendplay&showAllReviews=true"}},
        {"privacy", {130, 60}, {"https://playhouse.example.org/privacy"}},
        {"map", {1690, 950}, {}},
    };
    for (const auto& c : cases) {
        const size_t before = Opened().size();
        h.log().Clear();
        h.Tap(c.at);
        h.Step();
        const std::vector<std::string> now(Opened().begin() + static_cast<long>(before), Opened().end());
        EXPECT_EQ(now, c.opened) << c.button;
        EXPECT_EQ(h.log().Contains(eng::LogType::Log, "Leaving the game for"), !c.opened.empty()) << c.button;
        EXPECT_EQ(DontDestory::Instance()->nextSceneName, SceneNameType::None) << c.button;
    }
}

// The store openers of the persistent root, which the promotion pages call, leave the same way.
TEST_F(HomeLinksTest, StoreOpenersLeaveThroughTheOneWayOut) {
    DontDestory::OpenMarket_BkgName("com.example.app");
    DontDestory::OpenHuaweiMarket("com.example.other");
    DontDestory::OpenMarket_Link("https://example.com/page");
    EXPECT_EQ(Opened(), (std::vector<std::string>{kStore + "com.example.app", kStore + "com.example.other",
                                                  "https://example.com/page"}));
    int left = 0;
    for (const eng::LogEntry& e : h.log().entries()) left += e.message.starts_with("Leaving the game for");
    EXPECT_EQ(left, 3);
}
