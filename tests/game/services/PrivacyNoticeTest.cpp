#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/services/HyperlinkText.h"
#include "game/services/PrivacyManager.h"
#include "game/services/RuvoPrivacy.h"
#include "game/services/TeenagersProtection.h"
#include "tests/game/support/MainThreadWait.h"
#include "tests/game/support/ParentGate.h"

namespace {

const std::string kPolicy = "https://playhouse.example.org/app-privacy.html";
const std::string kAgreement = "https://playhouse.example.org/user-agreement.html";
const std::string kChildrensPage = "https://playhouse.example.org/children-privacy.html";

// The home screen's privacy notice, reached as a parent reaches it: by the privacy button. Points
// are screen pixels from the bottom left of the 1920x1080 screen.
class PrivacyNoticeTest : public HomeScreenTest {
protected:
    static constexpr eng::Vector2 kPrivacyButton{130, 60};
    static constexpr eng::Vector2 kAccept{1220, 240};
    static constexpr eng::Vector2 kDecline{700, 240};
    static constexpr eng::Vector2 kPolicyButton{960, 370};
    static constexpr eng::Vector2 kBack{100, 980};
    // The notice's text box is centred here, so its local points are offsets from it.
    static constexpr eng::Vector2 kBodyCentre{960, 580};

    eng::GameObject* Notice(const std::string& under) const {
        eng::Transform* t = h.Find("UICanvas/PrivacyNotice")->transform()->Find(under);
        return t ? t->gameObject() : nullptr;
    }
    bool DialogShown() const { return Notice("Dialog")->activeInHierarchy(); }
    HyperlinkText* Body(const std::string& variant = "Content") const {
        return Notice("Dialog/" + variant + "/Body")->GetComponent<HyperlinkText>();
    }
    void TapAndSettle(const eng::Vector2& at) {
        h.Tap(at);
        h.Step();
    }
    void OpenNotice() {
        TapAndSettle(kPrivacyButton);
        h.Advance(0.6f);
    }
    // The screen point in the middle of a link's box of the English notice.
    eng::Vector2 LinkBoxCentre(int link, int box) {
        const eng::Rect& r = Body()->hrefInfos().at(static_cast<size_t>(link)).boxes.at(static_cast<size_t>(box));
        return kBodyCentre + r.center();
    }
    // Opens whatever a tap on `at` leads to, answering the gate as a grown-up would.
    std::vector<std::string> LeaveBy(const eng::Vector2& at) {
        const size_t before = Opened().size();
        TapAndSettle(at);
        EXPECT_TRUE(gate.Shown()) << "every link out asks the parents' gate";
        EXPECT_EQ(Opened().size(), before);
        gate.Pass();
        return {Opened().begin() + static_cast<long>(before), Opened().end()};
    }
};

}  // namespace

// The drawn text colours each link's label blue and records where its quads lie: six vertices a
// drawn character, tags left out.
TEST(HyperlinkTextOutput, LinksBecomeBlueLabelsWithTheirVertexRange) {
    const struct {
        const char* text;
        const char* drawn;
        std::vector<std::string> links;
        std::vector<int> vertices;  // start and end of each link
    } cases[] = {
        {"ab<a href=\"x\">cd</a>e", "ab<color=blue>cd</color>e", {"x"}, {12, 23}},
        {"plain text", "plain text", {}, {}},
        {"<b>A</b> <a href=\"u\">one</a>\n<a href=\"v\">two</a>", "<b>A</b> <color=blue>one</color>\n<color=blue>two</color>",
         {"u", "v"}, {12, 29, 36, 53}},
        {"a<a href=\"w\">b</a>", "a<color=blue>b</color>", {"w"}, {6, 11}},
    };
    for (const auto& c : cases) {
        std::vector<HyperlinkText::HyperlinkInfo> links;
        EXPECT_EQ(HyperlinkText::GetOutputText(c.text, links), c.drawn) << c.text;
        ASSERT_EQ(links.size(), c.links.size()) << c.text;
        for (size_t i = 0; i < links.size(); ++i) {
            EXPECT_EQ(links[i].name, c.links[i]) << c.text;
            EXPECT_EQ(links[i].startIndex, c.vertices[2 * i]) << c.text;
            EXPECT_EQ(links[i].endIndex, c.vertices[2 * i + 1]) << c.text;
        }
    }
}

// The privacy button shows the English notice growing in; its policy button and both links of its
// text leave only through the gate, each for its own page.
TEST_F(PrivacyNoticeTest, TheNoticeGrowsInAndItsLinksLeaveThroughTheGate) {
    ASSERT_FALSE(DialogShown());
    TapAndSettle(kPrivacyButton);
    ASSERT_TRUE(DialogShown());
    EXPECT_FALSE(gate.Shown());
    EXPECT_TRUE(Notice("Dialog/Content")->activeSelf());
    EXPECT_FALSE(Notice("Dialog/ZhContent")->activeSelf());
    const float early = Notice("Dialog/Content")->transform()->localScale().x;
    EXPECT_LT(early, 0.5f) << "the notice grows in from nothing";
    h.Advance(0.6f);
    EXPECT_FLOAT_EQ(Notice("Dialog/Content")->transform()->localScale().x, 1.0f);

    EXPECT_EQ(LeaveBy(kPolicyButton), std::vector<std::string>{kPolicy});
    ASSERT_EQ(Body()->hrefInfos().size(), 2u);
    EXPECT_EQ(LeaveBy(LinkBoxCentre(0, 0)), std::vector<std::string>{kPolicy});
    EXPECT_EQ(LeaveBy(LinkBoxCentre(1, 0)), std::vector<std::string>{kAgreement});
    EXPECT_TRUE(h.log().Contains(eng::LogType::Log, "超链接信息：" + kAgreement));
    EXPECT_TRUE(DialogShown()) << "reading the policy leaves the notice up";

    TapAndSettle(kBodyCentre + eng::Vector2{0, -150});  // the text below the links
    EXPECT_FALSE(gate.Shown()) << "a tap on plain text opens nothing";
}

// A label that wraps onto the next line gets one box per line, and a tap on either box opens it.
TEST_F(PrivacyNoticeTest, AWrappedLinkIsTappableOnBothLines) {
    OpenNotice();
    Body()->set_text(std::string(60, ' ') + "<a href=\"" + kAgreement +
                     "\">the user agreement that a parent reads before playing</a>");
    const auto& links = Body()->hrefInfos();
    ASSERT_EQ(links.size(), 1u);
    ASSERT_EQ(links[0].boxes.size(), 2u);
    EXPECT_LT(links[0].boxes[1].y, links[0].boxes[0].y) << "the second box is on the line below";
    EXPECT_EQ(LeaveBy(LinkBoxCentre(0, 0)), std::vector<std::string>{kAgreement});
    EXPECT_EQ(LeaveBy(LinkBoxCentre(0, 1)), std::vector<std::string>{kAgreement});
}

// Accepting hides the notice and remembers it: the entry point then completes at once without
// showing it, unless it is forced.
TEST_F(PrivacyNoticeTest, AcceptIsRemembered) {
    auto* privacy = RuvoPolicy::RuvoPrivacy::instance();
    ASSERT_NE(privacy, nullptr);
    int completed = 0;
    privacy->OnPrivacyComplete = [&] { ++completed; };
    privacy->Show(false);
    h.Advance(0.6f);
    ASSERT_TRUE(DialogShown()) << "never accepted: the notice shows";

    TapAndSettle(kAccept);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(eng::Preferences::GetInt(RuvoPolicy::RuvoPrivacy::kShownKey), 1);
    EXPECT_EQ(completed, 1);

    privacy->Show(false);
    EXPECT_EQ(completed, 2) << "accepted before: completes inside Show";
    EXPECT_FALSE(DialogShown());
    privacy->Show(true);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(completed, 2);
    h.Advance(0.6f);
    TapAndSettle(kBack);
    EXPECT_FALSE(DialogShown()) << "the back arrow closes a notice opened again";
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(h.world().quitRequested());
}

// Declining leaves the game and remembers nothing, so the next start asks again.
TEST_F(PrivacyNoticeTest, DeclineLeavesTheGame) {
    int completed = 0;
    RuvoPolicy::RuvoPrivacy::instance()->OnPrivacyComplete = [&] { ++completed; };
    OpenNotice();
    TapAndSettle(kDecline);
    EXPECT_TRUE(h.world().quitRequested());
    EXPECT_FALSE(eng::Preferences::HasKey(RuvoPolicy::RuvoPrivacy::kShownKey));
    EXPECT_EQ(completed, 0);
}

// On a Chinese-speaking device the Chinese notice shows, and accepting it brings the children's
// notice: a first "no" swaps its picture and unlocks the children's privacy link, presses closer
// than a second count once, and "yes" is remembered; a second "no" leaves the game.
class ChildrensNoticeTest : public PrivacyNoticeTest {
protected:
    static constexpr eng::Vector2 kNo{700, 200}, kYes{1220, 200}, kChildrensLink{960, 340};

    void SetUp() override {
        PrivacyNoticeTest::SetUp();
        eng::Device::SetLanguage(eng::SystemLanguage::ChineseSimplified);
        OpenNotice();
        EXPECT_TRUE(Notice("Dialog/ZhContent")->activeSelf());
        EXPECT_FALSE(Notice("Dialog/Content")->activeSelf());
        TapAndSettle(kAccept);  // the Chinese variant's accept button lies where the English one does
        EXPECT_FALSE(DialogShown());
        notice = TazuFWK::TeenagersProtection::Instance();
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(Panel()->activeInHierarchy());
    }
    eng::GameObject* Panel() const { return Notice("ChildrenNotice/Panel"); }
    eng::Button* Link() const { return Notice("ChildrenNotice/Panel/Link")->GetComponent<eng::Button>(); }
    std::string Picture() const {
        return Notice("ChildrenNotice/Panel/Notice")->GetComponent<eng::Image>()->sprite()->name();
    }

    TazuFWK::TeenagersProtection* notice = nullptr;
};

TEST_F(ChildrensNoticeTest, AFirstNoUnlocksTheLinkAndYesIsRemembered) {
    EXPECT_FALSE(Link()->interactable());
    const std::string firstPicture = Picture();
    TapAndSettle(kNo);
    EXPECT_EQ(notice->step, 2);
    EXPECT_TRUE(Link()->interactable());
    EXPECT_NE(Picture(), firstPicture);
    TapAndSettle(kNo);  // within a second of the first: dropped
    EXPECT_FALSE(h.world().quitRequested());

    EXPECT_EQ(LeaveBy(kChildrensLink), std::vector<std::string>{kChildrensPage});
    h.Advance(1.1f);
    TapAndSettle(kYes);
    EXPECT_EQ(eng::Preferences::GetInt(TazuFWK::TeenagersProtection::TEENAGER_KEY), 1);
    EXPECT_FALSE(Panel()->activeInHierarchy());
    int completed = 0;
    notice->Show([&] { ++completed; });
    EXPECT_EQ(completed, 1) << "agreed before: completes at once";
}

TEST_F(ChildrensNoticeTest, ASecondNoLeavesTheGame) {
    TapAndSettle(kNo);
    h.Advance(1.1f);
    TapAndSettle(kNo);
    EXPECT_TRUE(h.world().quitRequested());
    EXPECT_FALSE(eng::Preferences::HasKey(TazuFWK::TeenagersProtection::TEENAGER_KEY));
}

// Elsewhere the children's notice never shows: Show completes at once.
TEST_F(PrivacyNoticeTest, ElsewhereTheChildrensNoticeCompletesAtOnce) {
    int completed = 0;
    TazuFWK::TeenagersProtection::Instance()->Show([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Notice("ChildrenNotice/Panel")->activeInHierarchy());
}

// The desktop's stand-in for the native privacy dialog reports once per Init, from the plug-in's
// thread through the next frame, that tracking is not allowed.
TEST_F(PrivacyNoticeTest, TheNativeDialogStandInReportsOncePerInit) {
    auto* manager = TazuPlugin::PrivacyManager::Instance();
    EXPECT_EQ(TazuPlugin::PrivacyManager::Instance(), manager);
    std::vector<bool> reports;
    manager->Init("privacy.html", "protocol.html", [&](bool traceable) { reports.push_back(traceable); });
    EXPECT_TRUE(reports.empty()) << "the report arrives on a later frame";
    ASSERT_TRUE(StepUntilReported(h, [&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{false});
    manager->onPrivacyClosed(true);
    EXPECT_EQ(reports, std::vector<bool>{false}) << "one report per Init";
}
