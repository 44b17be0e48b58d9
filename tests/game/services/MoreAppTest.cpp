#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformModule.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/services/MoreApp.h"
#include "tests/game/support/MainThreadWait.h"
#include "tests/game/support/ParentGate.h"
#include "tests/game/support/PromoFixtureServer.h"

namespace {

// The more-apps strips of the parents' page, opened from the home screen's gear, with the
// service answering from its fixtures. Points are screen pixels from the bottom left.
class MoreAppTest : public ::testing::Test {
protected:
    static constexpr eng::Vector2 kGear{110, 200}, kContact{245, 200};

    void SetUp() override { RegisterGameComponents(); }
    void TearDown() override { MoreAppItem::MoreAppSprite.reset(); }
    // The answer lists `apps` apps, each with one of the fixture icons.
    void ServeApps(int apps) {
        std::string list;
        for (int i = 0; i < apps; ++i)
            list += (i ? "," : "") + std::string(R"({"icon": "icons/game)") + std::to_string(i % 3) +
                    R"(.png", "link": "market://details?id=com.playhouse.app)" + std::to_string(i) + "\"}";
        server.Override("/appinfo/getVantorInfo/",
                        {200, R"({"baseUrl": ")" + server.Origin() + R"(/", "apps": [)" + list + R"(], "more": "icons/more.png"})"});
    }
    void OpenParentsPage() {
        h.LoadScene("Main");
        h.Advance(2.5f);
        h.Tap(kGear);
        h.Step();
        h.Tap(kContact);
        h.Step();
    }
    eng::Transform* Page(const std::string& under) const {
        return h.Find("UICanvas/Settings")->transform()->Find("ForParents(Clone)/" + under);
    }
    // Each shown icon of a column or row: "shown" once its picture came, else "waiting".
    std::vector<std::string> IconStates(const std::string& holder) const {
        std::vector<std::string> states;
        eng::Transform* t = Page(holder);
        for (int i = 0; i < t->childCount(); ++i) {
            eng::GameObject* view = t->GetChild(i)->gameObject();
            if (view->activeSelf()) states.push_back(view->transform()->Find("target")->gameObject()->GetComponent<eng::Image>()->enabled() ? "shown" : "waiting");
        }
        return states;
    }
    bool AllIconsShown(const std::string& holder) const {
        const std::vector<std::string> states = IconStates(holder);
        return !states.empty() && std::all_of(states.begin(), states.end(), [](const std::string& s) { return s == "shown"; });
    }

    PromoFixtureServer server;
    eng::testing::Harness h;
};

}  // namespace

TEST(MoreAppSizes, TheReferenceResolutionStretchesToTheScreensShape) {
    const struct {
        float width, height;
        eng::Vector2 adapted;
        bool pad;
    } cases[] = {
        {1920, 1080, {1920, 1080}, false},
        {1024, 768, {1920, 1440}, true},
        {2160, 1080, {2160, 1080}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoreApp::AdaptedScreenSize(c.width, c.height), c.adapted) << c.width << "x" << c.height;
        EXPECT_EQ(MoreAppStrip::IsPadScreen(static_cast<int>(c.width), static_cast<int>(c.height)), c.pad);
    }
}

// Seven apps: the right column (first) shows four, tilted one way and the other; the left column
// goes on from the fifth app as far as the list goes; the row of the page shows four.
TEST_F(MoreAppTest, SevenAppsFillTheRightColumnThenTheLeftAndTheRow) {
    ServeApps(7);
    OpenParentsPage();
    ASSERT_TRUE(StepUntilReported(h, [this] {
        return AllIconsShown("MoreApp/r") && AllIconsShown("MoreApp/l") && AllIconsShown("Page/MoreApps/Content");
    }, 30));
    EXPECT_EQ(IconStates("MoreApp/r").size(), 4u);
    EXPECT_EQ(IconStates("MoreApp/l").size(), 3u);
    EXPECT_EQ(IconStates("Page/MoreApps/Content").size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const float z = Page("MoreApp/r")->GetChild(i)->Find("target")->localEulerAngles().z;
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), i % 2 == 0 ? 8.0f : 352.0f, 1e-3) << "icon " << i;
        EXPECT_TRUE(Page("MoreApp/r")->GetChild(i)->Find("target/moreapp")->gameObject()->GetComponent<eng::Image>()->enabled())
            << "every icon wears the badge";
    }
    EXPECT_EQ(Page("MoreApp/l")->GetChild(0)->gameObject()->name(), "item_0");
}

// Two apps: the columns share them (the left one shows the last app again); the row makes two
// icons, not four; a tap on an icon asks the gate before the store page opens.
TEST_F(MoreAppTest, TwoAppsAreSharedAndATapAsksTheGate) {
    ServeApps(2);
    OpenParentsPage();
    ASSERT_TRUE(StepUntilReported(h, [this] { return AllIconsShown("MoreApp/r") && AllIconsShown("Page/MoreApps/Content"); }, 30));
    EXPECT_EQ(IconStates("MoreApp/r").size(), 2u);
    EXPECT_EQ(IconStates("MoreApp/l").size(), 1u);
    EXPECT_EQ(IconStates("Page/MoreApps/Content").size(), 2u);
    auto* target = Page("Page/MoreApps/Content")->GetChild(1)->Find("target")->gameObject()->GetComponent<eng::Button>();
    target->onClick.Invoke();
    h.Step();
    ParentGateView gate(h);
    ASSERT_TRUE(gate.Shown());
    gate.Pass();
    EXPECT_EQ(h.world().GetModule<eng::PlatformModule>()->openedUrls(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.playhouse.app1"}));
}

TEST_F(MoreAppTest, WithoutAnAnswerTheStripsStayEmpty) {
    server.Override("/appinfo/getVantorInfo/", {500, "<html>down</html>", "text/html"});
    OpenParentsPage();
    h.Advance(3);
    EXPECT_EQ(Page("MoreApp/r")->childCount(), 0);
    EXPECT_EQ(Page("MoreApp/l")->childCount(), 0);
    EXPECT_EQ(Page("Page/MoreApps/Content")->childCount(), 0);
}
