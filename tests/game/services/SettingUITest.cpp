/*
 * Works the parents' settings menu through screen taps and checks what it shows, which analytics
 * names it sends and which addresses it opens. The fixture taps fixed points, reads the menu's
 * state from SettingUI and collects event names through a CPNSData listener. Web pages open only
 * after the gate has been passed, so those tests look at the opened addresses on both sides of it.
 * The last two tests use no fixture: one needs a new scene for each language, the other calls a
 * function that builds an address.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/framework/AdStandInScript.h"
#include "game/services/CPNSData.h"
#include "game/services/LinkButton.h"
#include "game/services/SettingUI.h"
#include "game/services/UMPController.h"
#include "tests/game/support/MainThreadWait.h"
#include "tests/game/support/ParentGate.h"

namespace {

// The parents' gear at the bottom left of the home screen, as a parent uses it. Points are screen
// pixels from the bottom left of the 1920x1080 screen; the menu opens to the right of the gear.
class SettingUITest : public HomeScreenTest {
protected:
    // These points are tied to the scene's layout: the three buttons stand 120 pixels apart, at
    // 245, 365 and 485, so moving one in the scene means changing its point here.
    static constexpr eng::Vector2 kGear{110, 200}, kContact{245, 200}, kPrivacy{365, 200}, kOption{485, 200};
    static constexpr eng::Vector2 kElsewhere{960, 900}, kPageHome{100, 980};

    void SetUp() override {
        HomeScreenTest::SetUp();
        // The listener captures this, so its id is kept for TearDown to remove; left registered,
        // it would push into a destroyed vector.
        clicks = CPNSData::OnLogEvent().Add([this](const std::string& e) { events.push_back(e); });
    }
    void TearDown() override {
        CPNSData::OnLogEvent().Remove(clicks);
        // The controller is shared by the whole process, and the consent test leaves its
        // requirement at true, which could bring the Option button into a later test's menu.
        UMPController::Instance().SetPrivacyOptionRequired(false);
        AdStandInScript::Reset();
        eng::Device::SetLanguage(eng::SystemLanguage::English);
    }
    // The extra frame lets the screen react before the test looks at it.
    void TapAndSettle(const eng::Vector2& at) {
        h.Tap(at);
        h.Step();
    }
    CPNS::SettingUI* Settings() const { return h.Find("UICanvas/Settings/Setting")->GetComponent<CPNS::SettingUI>(); }
    // Lists names in sibling order, which the comparisons depend on. A button counts by its own
    // active flag, so the list does not tell whether the menu is open.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> shown;
        eng::Transform* menu = Settings()->menuObj.get();
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->GetChild(i)->gameObject()->activeSelf()) shown.push_back(menu->GetChild(i)->gameObject()->name());
        return shown;
    }
    // Returns null while no such page exists; a hidden page is still found, which lets a test tell
    // hiding from destroying. A part of the page is named with a leading slash, such as "/Page".
    eng::GameObject* Page(const std::string& under = "") const {
        eng::Transform* t = h.Find("UICanvas/Settings")->transform()->Find("ForParents(Clone)" + under);
        return t ? t->gameObject() : nullptr;
    }

    std::vector<std::string> events;
    eng::ListenerId clicks = 0;
};

}  // namespace

TEST_F(SettingUITest, TheMenuOffersPrivacyOptionsOnlyAfterAConsentFlowThatAsksForThem) {
    TapAndSettle(kGear);
    ASSERT_TRUE(Settings()->MenuOpen());
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"Contact", "Privacy"}));
    TapAndSettle(kGear);
    EXPECT_FALSE(Settings()->MenuOpen()) << "the gear closes the menu it opened";

    // The outcome is scripted before Start, so that the flow finds it when it runs.
    AdStandInScript::Current().consent = AdStandInScript::Consent::Required;
    UMPController::Instance().Start("");
    ASSERT_TRUE(StepUntilReported(h, [] { return UMPController::Instance().PrivacyOptionRequired(); }));
    h.Advance(1);
    TapAndSettle(kGear);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"Contact", "Privacy", "Option"}));
    TapAndSettle(kOption);
    EXPECT_TRUE(Settings()->MenuOpen()) << "the menu's own buttons leave it open";
    // The gear was tapped three times, to open, close and open again, and each tap sends its
    // event; the Option tap adds the fourth.
    EXPECT_EQ(events, (std::vector<std::string>{"设置按钮的点击次数", "设置按钮的点击次数", "设置按钮的点击次数",
                                                "隐私选项按钮的点击次数"}));
}

TEST_F(SettingUITest, ATouchGoingDownOutsideTheMenuClosesIt) {
    TapAndSettle(kGear);
    // Press and release are sent apart to show that the finger going down is what closes the menu,
    // and that lifting it does not open the menu again.
    h.Press(0, kElsewhere);
    h.Step();
    EXPECT_FALSE(Settings()->MenuOpen());
    h.Release(0);
    h.Step();
    EXPECT_FALSE(Settings()->MenuOpen());
}

// Whichever way the menu opens, its buttons stand upright.
TEST_F(SettingUITest, EveryDirectionKeepsTheButtonsUpright) {
    using Dir = CPNS::SettingUI::ExpandDirection;
    for (Dir direction : {Dir::Up, Dir::Down, Dir::Left, Dir::Right}) {
        SCOPED_TRACE(static_cast<int>(direction));
        Settings()->ChangeDirection(direction);
        eng::Transform* menu = Settings()->menuObj.get();
        // Hidden children are checked as well, not just those ShownButtons would list.
        for (int i = 0; i < menu->childCount(); ++i) {
            // Adding 360 before fmod folds small negative angles into the 0 to 360 range: -0.005
            // becomes 359.995 and passes, while 90 or 180 fails.
            const float z = std::fmod(menu->GetChild(i)->eulerAngles().z + 360.0f, 360.0f);
            EXPECT_TRUE(z < 0.01f || z > 359.99f) << menu->GetChild(i)->gameObject()->name() << " turned " << z;
        }
    }
}

TEST_F(SettingUITest, ThePrivacyButtonOpensThePolicyOfThisProductAfterTheGate) {
    // The address is spelled out once here; the check after the gate compares with PrivacyAddress
    // itself.
    EXPECT_EQ(CPNS::SettingUI::PrivacyAddress(), "https://playhouse.example.org/privacy/tazu-privacy.html#app=Playhouse");
    TapAndSettle(kGear);
    TapAndSettle(kPrivacy);
    ASSERT_TRUE(gate.Shown()) << "a web page is for grown-ups";
    EXPECT_TRUE(Opened().empty());
    gate.Pass();
    // Comparing the whole list also proves that the page was opened just once.
    EXPECT_EQ(Opened(), (std::vector<std::string>{CPNS::SettingUI::PrivacyAddress()}));
    EXPECT_EQ(events.back(), "隐私政策按钮的点击次数");
}

TEST_F(SettingUITest, TheParentsPageIsMadeOnceAndItsHomeButtonHidesIt) {
    TapAndSettle(kGear);
    TapAndSettle(kContact);
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Page()->activeInHierarchy());
    TapAndSettle(kPageHome);
    // The page has to stay in the scene, inactive: had the home button destroyed it, Page would
    // return null here.
    EXPECT_FALSE(Page()->activeSelf());
    // The menu is closed by now and must be opened again to reach Contact; with the menu still
    // open, this tap would close it.
    TapAndSettle(kGear);
    TapAndSettle(kContact);
    EXPECT_TRUE(Page()->activeSelf());
    int pages = 0;
    eng::Transform* holder = h.Find("UICanvas/Settings")->transform();
    // Find yields a single match and would miss a duplicate, so the children are counted by name,
    // each match adding 1.
    for (int i = 0; i < holder->childCount(); ++i) pages += holder->GetChild(i)->gameObject()->name() == "ForParents(Clone)";
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(events.back(), "联系我们按钮的点击次数");
}

// The page's Chinese-only line shows on Chinese devices only; its picture is the English one in
// every language; its privacy link names the product.
TEST(ParentsPage, DressesItselfByLanguage) {
    constexpr eng::Vector2 kGear{110, 200}, kContact{245, 200}, kPagePrivacy{740, 250};
    for (auto language : {eng::SystemLanguage::English, eng::SystemLanguage::ChineseSimplified}) {
        SCOPED_TRACE(eng::EnumName(language));
        // A new Harness for each language means the page is made afresh, not carried over from the
        // English round.
        eng::testing::Harness fresh;
        RegisterGameComponents();
        fresh.LoadScene("Main");
        fresh.Advance(2.5f);
        // The language is set before the Contact tap, because that tap creates the page.
        eng::Device::SetLanguage(language);
        fresh.Tap(kGear);
        fresh.Step();
        fresh.Tap(kContact);
        fresh.Step();
        eng::Transform* page = fresh.Find("UICanvas/Settings")->transform()->Find("ForParents(Clone)/Page");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Find("ZhNotice")->gameObject()->activeSelf(), language != eng::SystemLanguage::English);
        EXPECT_EQ(page->Find("Family")->gameObject()->GetComponent<eng::Image>()->sprite()->name(), "Settings/family_en");
        fresh.Tap(kPagePrivacy);
        fresh.Step();
        ParentGateView(fresh).Pass();
        EXPECT_EQ(fresh.world().GetModule<eng::PlatformModule>()->openedUrls(),
                  (std::vector<std::string>{"https://playhouse.example.org/privacy/tazu-privacy.html#app=Playhouse"}));
    }
    eng::Device::SetLanguage(eng::SystemLanguage::English);
}

TEST(LinkButtonAddress, OnlyThePrivacyButtonNamesTheProductWithItsBlanksEscaped) {
    // The first and last rows share address and product and differ only in the object's name:
    // btnPrivacy appends My%20Play%20House, while btnAgreement leaves the address ending in
    // "app=".
    const struct {
        const char* object;
        const char* product;
        const char* address;
    } cases[] = {
        {"btnPrivacy", "My Play House", "https://x.org/p#app=My%20Play%20House"},
        {"btnPrivacy", "Playhouse", "https://x.org/p#app=Playhouse"},
        {"btnAgreement", "My Play House", "https://x.org/p#app="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPNS::UI::LinkButton::AddressFor("https://x.org/p#app=", c.object, c.product), c.address) << c.object;
}
