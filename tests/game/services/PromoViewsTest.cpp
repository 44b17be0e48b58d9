#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/services/LoadingCP.h"
#include "game/services/LoadingCpManager.h"
#include "game/services/Play2025.h"
#include "game/services/PromoIconManager.h"
#include "game/services/TazuCp2025.h"
#include "game/services/CPNSData.h"
#include "tests/game/support/MainThreadWait.h"
#include "tests/game/support/ParentGate.h"
#include "tests/game/support/PromoFixtureServer.h"

namespace {

// The game from its start screen to the home screen, as a child reaches it, with the promotion
// service answering from the fixtures. Points are screen pixels from the bottom left.
class PromoViewsTest : public ::testing::Test {
protected:
    static constexpr eng::Vector2 kDetailClose{1690, 1025};

    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Start");
        ASSERT_TRUE(StepUntilReported(h, [] {
            return MozuFMK::PromoIconManager::Instance()->Ready() && LoadingCpManager::Instance()->Ready() &&
                   CPNSData::config().IsReady();
        }, 30));
        // The start screen's promotion opens its detail page once the configuration has come.
        h.Advance(1);
        h.Tap(kDetailClose);
        h.Advance(0.5f);
        h.Tap({960, 540});
        h.Advance(0.5f);
        h.Tap({960, 260});
        h.Advance(5.5f);
        ASSERT_NE(h.Find("UICanvas/SideStrip/Panel"), nullptr) << "on the home screen";
    }
    eng::GameObject* Strip(const std::string& under) const {
        eng::Transform* t = h.Find("UICanvas/SideStrip/Panel")->transform()->Find(under);
        return t ? t->gameObject() : nullptr;
    }
    eng::Transform* Entries() const { return Strip("Scroll/Viewport/Content")->transform(); }
    // Which of the strip's apps have asked the service for their icons.
    std::vector<bool> Asked() const {
        std::vector<bool> asked;
        for (const char* icon : {"strip0", "strip1", "strip2", "strip3", "strip4", "strip5"})
            asked.push_back(server.Count(std::string("/icons/") + icon + ".png") > 0);
        return asked;
    }
    const std::vector<std::string>& Opened() { return h.world().GetModule<eng::PlatformModule>()->openedUrls(); }

    PromoFixtureServer server;
    eng::testing::Harness h;
    ParentGateView gate{h};
};

}  // namespace

// The side strip fills with the more-apps list; the apps in view ask for their icons at once and
// show them, the ones below ask only when a drag brings them up, and dragging back asks nothing.
TEST_F(PromoViewsTest, TheSideStripLoadsIconsAsAppsScrollIntoView) {
    ASSERT_EQ(Entries()->childCount(), 6);
    ASSERT_TRUE(StepUntilReported(h, [&]() -> bool { return Asked()[3]; }));
    h.Step(3);
    EXPECT_EQ(Asked(), (std::vector<bool>{true, true, true, true, false, false})) << "the fourth shows its top edge";
    const auto* firstIcon = Entries()->GetChild(0)->Find("icon")->gameObject();
    ASSERT_TRUE(StepUntilReported(h, [&] { return firstIcon->activeSelf(); }));
    EXPECT_NE(firstIcon->GetComponent<eng::Image>()->sprite()->texture(), nullptr) << "the downloaded icon shows";
    EXPECT_FALSE(Entries()->GetChild(5)->Find("icon")->gameObject()->activeSelf());

    h.Drag({90, 400}, {90, 520}, 0.4f);
    h.Advance(1.5f);
    ASSERT_TRUE(StepUntilReported(h, [&]() -> bool { return Asked()[4]; }));
    h.Step(3);
    const size_t requests = server.Requests().size();
    h.Drag({90, 520}, {90, 400}, 0.4f);
    h.Advance(1.5f);
    h.Step(3);
    EXPECT_EQ(server.Requests().size(), requests) << "scrolling back asks for nothing again";
}

// A tap on a strip app asks the parents' gate and, once passed, opens its link and reports it.
TEST_F(PromoViewsTest, AStripAppOpensItsLinkBehindTheGate) {
    std::vector<std::string> events;
    MozuFMK::PromoIconManager::Instance()->AnalyticsListener.Add([&](const std::string& e) { events.push_back(e); });
    const eng::Vector2 firstApp{90, 785};  // the strip's top app
    h.Tap(firstApp);
    h.Step();
    ASSERT_TRUE(gate.Shown());
    EXPECT_TRUE(Opened().empty());
    gate.Pass();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.playhouse.kitchen"});
    EXPECT_EQ(events, std::vector<std::string>{"MKitchen点击的次数"});
}

// The cycler shows its next picture every 3 s: it fades in over 0.2 s on top of the one before,
// which is then hidden, and after four changes it is back at the first.
TEST_F(PromoViewsTest, TheCyclerFadesToTheNextPictureEveryThreeSeconds) {
    auto* cycler = Strip("Cycler")->GetComponent<Play2025>();
    ASSERT_EQ(cycler->total, 4);
    cycler->time = 0;
    const int start = cycler->idx;
    auto picture = [&](int i) { return Strip("Cycler/Pictures/App" + std::to_string((start + i) % 4)); };
    h.Advance(3.05f);
    EXPECT_EQ(cycler->idx, (start + 1) % 4);
    EXPECT_TRUE(picture(1)->activeSelf());
    EXPECT_TRUE(picture(0)->activeSelf()) << "the previous picture stays under the fade";
    h.Advance(0.3f);
    EXPECT_FALSE(picture(0)->activeSelf());
    EXPECT_FLOAT_EQ(picture(1)->GetComponent<eng::Image>()->color().a, 1.0f);
    h.Advance(9.0f);
    EXPECT_EQ(cycler->idx, start);
}

// Going into a room, the loading screen's promotion panel shows three apps of the loading list
// with their icons and the dots light up in turn; a tap on an app asks the parents' gate.
TEST_F(PromoViewsTest, TheLoadingScreenShowsThreeAppsAndItsDots) {
    h.Tap({960, 510});  // the centred room card
    h.Advance(1.0f);
    eng::GameObject* panel = h.Find("Loading/TuiJian/LoadingCP");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    auto* promo = panel->GetComponent<LoadingCP>();
    const auto& list = LoadingCpManager::Instance()->list;
    for (int i = 0; i < 3; ++i) {
        const LoadingCpItemView* view = promo->items[static_cast<size_t>(i)].get();
        EXPECT_EQ(view->link, list[static_cast<size_t>(i)]->link) << i;
        EXPECT_EQ(view->icon->sprite(), list[static_cast<size_t>(i)]->icon) << i;
    }
    h.Tap({960, 300});
    h.Step();
    EXPECT_TRUE(gate.Shown()) << "the middle app asks the gate";

    promo->time = 0;
    promo->dotInx = 0;
    h.Advance(0.25f);
    EXPECT_NEAR(promo->dots[0]->color().a, 0.5f, 0.05f);
    h.Advance(1.27f);
    for (int i = 0; i < 3; ++i) EXPECT_LT(promo->dots[static_cast<size_t>(i)]->color().a, 0.1f) << "cleared together";
    h.Advance(4.0f);
    EXPECT_EQ(h.Find("UICanvas/SideStrip/Panel"), nullptr) << "in the room the side strip is hidden";
}
