#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/services/GetNewVersion.h"
#include "game/services/MyAlert.h"
#include "game/services/StandInAlertView.h"
#include "game/services/TazuUtils.h"
#include "tests/game/support/ParentGate.h"
#include "tests/game/support/SdkSteps.h"

namespace {

// A native alert on the shipped home screen, read and pressed as a parent would: its title and
// button labels from the screen, its buttons tapped where they are drawn (pixels, bottom left
// origin, on the 1920x1080 harness: two buttons sit left and right of the centre, 180 below it).
class NativeAlertTest : public HomeScreenTest {
protected:
    static eng::GameObject* Alert() { return eng::GameObject::Find(StandInAlertView::kObjectName); }
    // A missing alert, path or text component gives "<missing ...>" instead of a crash, so a
    // failed comparison names the path that was not found.
    static std::string TextOf(const std::string& path) {
        eng::Transform* t = Alert() ? Alert()->transform()->Find(path) : nullptr;
        const eng::Text* text = t ? t->gameObject()->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<missing " + path + ">";
    }
};

TEST_F(NativeAlertTest, TheRateAlertOffersLaterThenRateAndOnlyRateRunsItsCloseAndOpensTheReviews) {
    int closes = 0;
    TazuUtils::ShowRateAlert([&] { ++closes; });
    ASSERT_TRUE(Alert());
    EXPECT_EQ(TextOf("Panel/Title"), "Rate this game");
    EXPECT_EQ(TextOf("Panel/Button0/Label"), "Remind Me Later");
    EXPECT_EQ(TextOf("Panel/Button1/Label"), "Rate it Now");

    // The left button, index 0: 210 pixels left of the centre at 960 and 180 below 540. The right
    // one, index 1, is at 1170.
    h.Tap({750, 360});
    h.Advance(0.5f);
    EXPECT_FALSE(Alert());
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(gate.Shown());

    TazuUtils::ShowRateAlert([&] { ++closes; });
    h.Tap({1170, 360});
    ASSERT_TRUE(StepUntilReported(h, [&] { return closes > 0; }));
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(gate.Shown()) << "the store page waits for a grown-up";
    gate.Pass();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.playhouse.pretendplay&showAllReviews=true"});
}

TEST_F(NativeAlertTest, AChineseSystemLanguageInAnyCaseGetsTheChineseTexts) {
    for (const auto language : {eng::SystemLanguage::Chinese, eng::SystemLanguage::ChineseSimplified}) {
        eng::Device::SetLanguage(language);
        EXPECT_TRUE(TazuUtils::IsChinese());
        TazuUtils::ShowUpdateHint();
        EXPECT_EQ(TextOf("Panel/Title"), "新版本发布啦");
        EXPECT_EQ(TextOf("Panel/Button1/Label"), "去更新");
        // The old alert has to be gone before the next round, or the lookup by name could find it
        // instead of the new one.
        eng::Destroy(Alert());
        h.Step();
    }
    // The language is set for the whole process, so this also keeps Chinese from leaking into
    // later tests.
    eng::Device::SetLanguage(eng::SystemLanguage::English);
    EXPECT_FALSE(TazuUtils::IsChinese());
}

// Each alert keeps its own callback: a press on the first of two open alerts runs the first's.
TEST_F(NativeAlertTest, EachAlertRunsItsOwnCallbackOnTheFrameAfterThePress) {
    std::vector<std::string> ran;
    TazuUtils::ShowAlert("A", "first", {"no", "yes"}, [&](int i) { ran.push_back("A" + std::to_string(i)); });
    eng::GameObject* first = Alert();
    // Both alerts have the same name. Renaming the first lets Alert() find the second, which is
    // then removed so that the tap lands on the first.
    first->set_name("FirstAlert");
    TazuUtils::ShowAlert("B", "second", {"no", "yes"}, [&](int i) { ran.push_back("B" + std::to_string(i)); });
    eng::Destroy(Alert());
    h.Step();
    first->set_name(StandInAlertView::kObjectName);
    h.Tap({1170, 360});
    ASSERT_TRUE(StepUntilReported(h, [&] { return !ran.empty(); }));
    // Had the two alerts shared one callback, the later one would have replaced it and the result
    // would be "B1".
    EXPECT_EQ(ran, std::vector<std::string>{"A1"});
}

TEST_F(NativeAlertTest, MyAlertNeedsThreeStringsAndReportsTheTappedIndexToItsCallBack) {
    // Title and message alone leave no button to press; the strings from the third on are the
    // button labels.
    MyAlert::ShowAlertDialog({"Connect Error", "Ah-oh!"});
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "AlertView requires at least 3 strings"));
    EXPECT_FALSE(Alert());

    int tapped = -1;
    MyAlert::CallBack = [&](int index) { tapped = index; };
    MyAlert::ShowAlertDialog({"New Version Available", "A new version is available.", "Later", "Update"});
    // Cleared before the tap to show that the alert keeps the callback it was shown with. It also
    // leaves no static reference to the local `tapped`.
    MyAlert::CallBack = nullptr;
    h.Tap({1170, 360});
    ASSERT_TRUE(StepUntilReported(h, [&] { return tapped >= 0; }));
    EXPECT_EQ(tapped, 1) << "the callback current when the alert showed";
    EXPECT_TRUE(h.log().Contains("Button tapped: 1"));
}

TEST_F(NativeAlertTest, TheNewVersionReminderOpensTheStorePageOnlyOnUpdate) {
    GetNewVersion::RemindUpdate();
    EXPECT_EQ(TextOf("Panel/Button0/Label"), "Later");
    EXPECT_EQ(TextOf("Panel/Button1/Label"), "Update");
    h.Tap({750, 360});
    h.Advance(0.5f);
    EXPECT_FALSE(gate.Shown());

    GetNewVersion::RemindUpdate();
    h.Tap({1170, 360});
    ASSERT_TRUE(StepUntilReported(h, [&] { return gate.Shown(); }));
    gate.Pass();
    // Guards the index below. Searching with rfind from position 0 is a test for the prefix, so
    // the app's number is left open.
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0].rfind("https://apps.apple.com/app/id", 0), 0u);
}

}  // namespace
