/*
 * Runs the cross promotion against a local fixture server, from loading the configuration to the
 * tap that would leave for a store. The fixture records click events through a listener on
 * CPNSData, and the helpers look up pages by their path in the scene. Most checks need the
 * configuration first, so StartWithTheService loads the start scene and waits until it is ready.
 * After that the tests let the detail page finish its slide before tapping at fixed screen points.
 * The last test does without the fixture, because its subject is what happens when no listener is
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformModule.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/services/CPDetail.h"
#include "game/services/CPItem.h"
#include "game/services/CPManager.h"
#include "game/services/CPNSData.h"
#include "game/services/ParentVerify.h"
#include "tests/game/support/MainThreadWait.h"
#include "tests/game/support/ParentGate.h"
#include "tests/game/support/PromoFixtureServer.h"

namespace {

// The start screen's promotion with the service answering from its fixtures: the start page in
// the start scene, the detail page and the gate on the manager's lasting canvas. Points are
// screen pixels from the bottom left of 1920x1080.
class CrossPromotionTest : public ::testing::Test {
protected:
    static constexpr eng::Vector2 kClose{1690, 1025}, kNewGame{760, 679}, kFirstEntry{315, 198};

    void SetUp() override {
        RegisterGameComponents();
        // The listener captures the fixture, so its id is kept and TearDown removes it before the
        // fixture is destroyed.
        clicks = CPNSData::OnLogEvent().Add([this](const std::string& e) { events.push_back(e); });
    }
    void TearDown() override { CPNSData::OnLogEvent().Remove(clicks); }
    // Returns void because ASSERT_TRUE can only be used in a function that does.
    void StartWithTheService() {
        h.LoadScene("Start");
        ASSERT_TRUE(StepUntilReported(h, [] { return CPNSData::config().IsReady(); }, 30));
        h.Step();
    }
    eng::GameObject* Find(const std::string& path) const { return h.Find(path); }
    // `under` is appended to the page's name and so begins with a slash, as in "/Content/Close".
    // The result is null while the page has not been made; a closed page is still found, only
    // inactive. The manager itself must already exist.
    eng::GameObject* Detail(const std::string& under = "") const {
        eng::Transform* t = Find("CPCanvas/CPManager")->transform()->Find("RecDetail(Clone)" + under);
        return t ? t->gameObject() : nullptr;
    }
    // False for a missing object as well as for one hidden by itself or by a parent.
    bool Shown(const std::string& path) const { return Find(path) && Find(path)->activeInHierarchy(); }
    // Counts by name alone, so a closed page is included and a second copy cannot hide behind an
    // inactive one.
    int DetailPages() const {
        int pages = 0;
        eng::Transform* manager = Find("CPCanvas/CPManager")->transform();
        for (int i = 0; i < manager->childCount(); ++i) pages += manager->GetChild(i)->gameObject()->name() == "RecDetail(Clone)";
        return pages;
    }
    void Tap(const eng::Vector2& at) {
        h.Tap(at);
        h.Step();
    }
    const std::vector<std::string>& Opened() { return h.world().GetModule<eng::PlatformModule>()->openedUrls(); }

    // Declared before the harness, so the server is up before the world starts and is destroyed
    // after it.
    PromoFixtureServer server;
    eng::testing::Harness h;
    std::vector<std::string> events;
    eng::ListenerId clicks = 0;
};

}  // namespace

// The configuration fills the start page and slides the detail page in; its close button waits
// for the slide's end, and closing leaves the start page with both buttons and its two apps.
TEST_F(CrossPromotionTest, TheConfigurationFillsTheStartPageAndSlidesTheDetailPageIn) {
    StartWithTheService();
    ASSERT_NE(Detail(), nullptr);
    EXPECT_TRUE(Detail()->activeSelf());
    EXPECT_FALSE(Detail("/Content/Close")->activeSelf()) << "hidden while the page slides in";
    // The slide is still running after 0.3 s and over after 0.6 s, which is why other tests
    // advance 0.6 s before they tap.
    h.Advance(0.3f);
    EXPECT_FALSE(Detail("/Content/Close")->activeSelf());
    h.Advance(0.3f);
    EXPECT_TRUE(Detail("/Content/Close")->activeSelf());
    EXPECT_NEAR(Detail("/Content")->transform()->localPosition().y, CPNS::CPDetail::kRestY, 1e-3);
    EXPECT_EQ(Find("CPCanvas/CPManager")->transform()->Find("RecDetail(Clone)/Content/Scroll/Viewport/List")->childCount(), 4);

    // The start page's buttons may appear later than the detail page, so they are polled for
    // instead of expected at once.
    ASSERT_TRUE(StepUntilReported(h, [this] { return Shown("CPStart/StartPage/HotBtn") && Shown("CPStart/StartPage/FeaturedBtn"); }, 30));
    EXPECT_EQ(Find("CPStart/StartPage/List")->transform()->childCount(), 2) << "one entry per app of the start list";
    Tap(kClose);
    EXPECT_FALSE(Detail()->activeSelf());
}

// Taps on the detail page raise their events before the store page opens behind the gate; only
// the first seven entries of its list are counted.
TEST_F(CrossPromotionTest, DetailPageTapsRaiseTheirEventsAndAskTheGate) {
    StartWithTheService();
    h.Advance(0.6f);
    Tap(kNewGame);
    ParentGateView gate(h);
    EXPECT_EQ(events, (std::vector<std::string>{"更新位置的点击次数"}));
    eng::GameObject* verify = Find("CPCanvas/ParentGate/ParentVerify");
    ASSERT_TRUE(verify->activeInHierarchy()) << "the store page waits for a grown-up";
    EXPECT_TRUE(Opened().empty());
    // Leaving the gate uncovers the detail page again, so that the next tap can reach its list.
    verify->GetComponent<CPNS::ParentVerify>()->PressBack();
    h.Step();
    Tap(kFirstEntry);
    EXPECT_EQ(events.back(), "内推荐1位置的点击次数");

    eng::Transform* list = Find("CPCanvas/CPManager")->transform()->Find("RecDetail(Clone)/Content/Scroll/Viewport/List");
    // Fills the list up to ten with copies of its first entry. The copies must still name
    // different events by their place: index 6 gives number 7, and index 7 gives an empty string.
    auto* entry = list->GetChild(0)->gameObject()->GetComponent<CPNS::CPItem>();
    while (list->childCount() < 10) eng::Instantiate(entry, list)->SetInfo("market://details?id=com.playhouse.x", "", false);
    for (int i = 0; i < list->childCount(); ++i) {
        const std::string event = list->GetChild(i)->gameObject()->GetComponent<CPNS::CPItem>()->ClickEvent();
        EXPECT_EQ(event, i < 7 ? "内推荐" + std::to_string(i + 1) + "位置的点击次数" : "") << "entry " << i + 1;
    }
}

TEST_F(CrossPromotionTest, ASecondDetailRequestBringsTheOnePageToTheFrontAndSlidesItAgain) {
    StartWithTheService();
    h.Advance(0.6f);
    Tap(kClose);
    // Opens another page over the closed one, so that coming to the front is a real change of
    // order.
    CPManager::Instance()->ShowParent();
    h.Step();
    CPManager::Instance()->ShowRecDetail();
    h.Step();
    EXPECT_EQ(DetailPages(), 1);
    eng::Transform* manager = Find("CPCanvas/CPManager")->transform();
    EXPECT_EQ(Detail()->transform()->GetSiblingIndex(), manager->childCount() - 1) << "in front of the parents' page";
    EXPECT_FALSE(Detail("/Content/Close")->activeSelf()) << "the slide plays again";
    h.Advance(0.6f);
    EXPECT_TRUE(Detail("/Content/Close")->activeSelf());
}

// The guarded action runs only after a right answer; a wrong one only brings a new question.
TEST_F(CrossPromotionTest, TheManagersGateRunsTheGuardedActionOnlyAfterARightAnswer) {
    StartWithTheService();
    std::vector<bool> answers;
    CPManager::Instance()->ShowParentVerify([&](bool passed) { answers.push_back(passed); });
    h.Step();
    auto* verify = Find("CPCanvas/ParentGate/ParentVerify")->GetComponent<CPNS::ParentVerify>();
    ASSERT_TRUE(verify->gameObject()->activeInHierarchy());
    // Picks a button that is surely wrong: 1 when the answer is at 0, otherwise 0.
    const int wrong = verify->answerIndex == 0 ? 1 : 0;
    verify->PressOption(wrong);
    h.Advance(2);
    EXPECT_TRUE(answers.empty());
    // The wrong answer brought a new question, so the index is read again here and not kept from
    // before.
    verify->PressOption(verify->answerIndex);
    h.Step();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(CrossPromotionTest, WithoutAConfigurationTheStartPageStaysEmptyAndNoPageOpens) {
    // Set before the scene loads, so the first request already gets this answer. It is a
    // successful response whose content switches the promotion off, not a failed connection.
    server.Override("/cpv2/config", {200, R"({"status": "off"})"});
    h.LoadScene("Start");
    h.Advance(3);
    EXPECT_FALSE(Shown("CPStart/StartPage/HotBtn"));
    EXPECT_FALSE(Shown("CPStart/StartPage/FeaturedBtn"));
    EXPECT_EQ(Find("CPStart/StartPage/List")->transform()->childCount(), 0);
    EXPECT_EQ(Detail(), nullptr);
}

// The manager writes every click to the log, and an error when nobody else records it.
TEST(CPManagerLog, NamesAClickThatNobodyRecords) {
    // Uses no fixture on purpose: the fixture's own listener would count as a recorder and keep
    // the error from being logged.
    RegisterGameComponents();
    eng::testing::Harness h(eng::testing::HarnessOptions::Undrawn());
    h.LoadScene("Main");
    CPManager::Instance();
    h.Step(2);
    CPNSData::RaiseClick("alone");
    EXPECT_TRUE(h.log().Contains("Log:alone"));
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "##Error##:需要监听CPNSData.OnLogEvent,记录Firebase"));
    const eng::ListenerId recorder = CPNSData::OnLogEvent().Add([](const std::string&) {});
    CPNSData::RaiseClick("recorded");
    EXPECT_TRUE(h.log().Contains("Log:recorded"));
    // Still the one error from "alone"; the click made while a recorder was listening added none.
    EXPECT_EQ(h.log().Count("##Error##"), 1);
    CPNSData::OnLogEvent().Remove(recorder);
}
