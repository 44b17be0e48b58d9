/*
 * Checks how locale names, settings and environment variables become a SystemLanguage, and how
 * Device reports language, screen size, safe area and orientation. The language tests call the
 * conversion functions directly, while DeviceTest starts a PlatformModule from PlatformSettings
 * and reads the outcome through Device, whose setters can change it later. Environment variables
 * belong to the whole process, so ScopedEnv restores them after each case.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformModule.h"
#include "TempFolder.h"

namespace eng {
namespace {

using L = SystemLanguage;

TEST(SystemLanguage, FromLocaleNames) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // For Chinese the region or script decides, and a bare "zh" stays undecided as Chinese.
    // Encodings and @ suffixes do not matter, nor does letter case. "C", "POSIX" and an empty name
    // mean English, whereas an unlisted language gives Unknown.
    const Case cases[] = {
        {"en_US.UTF-8", L::English}, {"C", L::English}, {"POSIX", L::English}, {"C.UTF-8", L::English},
        {"", L::English}, {"zh_CN.UTF-8", L::ChineseSimplified}, {"zh_SG", L::ChineseSimplified},
        {"zh-Hans", L::ChineseSimplified}, {"zh_TW.UTF-8", L::ChineseTraditional},
        {"zh_HK", L::ChineseTraditional}, {"zh_Hant_MO", L::ChineseTraditional}, {"zh", L::Chinese},
        {"ko_KR.UTF-8", L::Korean}, {"ja_JP.eucJP", L::Japanese}, {"fr_CA", L::French},
        {"de_DE@euro", L::German}, {"es_ES", L::Spanish}, {"pt_BR", L::Portuguese},
        {"nb_NO", L::Norwegian}, {"he_IL", L::Hebrew}, {"sr_RS@latin", L::SerboCroatian},
        {"EN_gb", L::English}, {"xx_YY", L::Unknown}, {"tlh", L::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.expected) << c.locale;
}

TEST(SystemLanguage, SettingTakesMemberNamesOrLocales) {
    EXPECT_EQ(LanguageFromSetting("ChineseTraditional"), L::ChineseTraditional);
    EXPECT_EQ(LanguageFromSetting("Korean"), L::Korean);
    EXPECT_EQ(LanguageFromSetting("zh_CN"), L::ChineseSimplified);
    // A setting that matches neither form gives Unknown and does not fall back to English.
    EXPECT_EQ(LanguageFromSetting("Klingon"), L::Unknown);
    EXPECT_EQ(EnumName(L::ChineseSimplified), "ChineseSimplified");
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied into a string before the variable changes, because the pointer
        // from getenv may not survive that. An empty optional records that the variable was not
        // set at all, which differs from being set to "".
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        // Undone in reverse, so if a name was set twice, its oldest value is written last and
        // wins.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SystemLanguage, EnvironmentPrefersLcAllThenLcMessagesThenLang) {
    struct Case {
        const char *lcAll, *lcMessages, *lang;
        SystemLanguage expected;
    };
    // An empty variable counts as unset: in the third case both LC_ variables are "" and LANG
    // decides.
    const Case cases[] = {
        {"ko_KR", "fr_FR", "de_DE", L::Korean},
        {nullptr, "fr_FR", "de_DE", L::French},
        {"", "", "zh_TW.UTF-8", L::ChineseTraditional},
        {nullptr, nullptr, nullptr, L::English},
    };
    for (const Case& c : cases) {
        // Lives inside the loop, so each case starts from the original environment.
        ScopedEnv env;
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(LanguageFromEnvironment(), c.expected) << (c.lang ? c.lang : "(none)");
    }
}

class DeviceTest : public ::testing::Test {
protected:
    // Taken by value, so the data folder can be redirected without touching the caller's settings.
    void Start(PlatformSettings settings) {
        settings.dataDir = folder.path();
        world.AddModule(std::make_unique<PlatformModule>(settings));
    }
    testing_platform::TempFolder folder;
    World world;
};

TEST_F(DeviceTest, SettingsGiveLanguageScreenSafeAreaAndOrientation) {
    PlatformSettings s;
    s.language = "zh_HK";
    s.screenWidth = 2400;
    s.screenHeight = 1080;
    // The text holds x, y, width and height: 88 + 2224 leaves another 88 pixels free at the right
    // edge of the 2400.
    s.safeArea = "88,0,2224,1080";
    s.orientation = ScreenOrientation::LandscapeRight;
    Start(s);
    EXPECT_EQ(Device::systemLanguage(), L::ChineseTraditional);
    EXPECT_EQ(Device::screenWidth(), 2400);
    EXPECT_EQ(Device::screenHeight(), 1080);
    EXPECT_EQ(Device::safeArea(), (PixelRect{88, 0, 2224, 1080}));
    EXPECT_EQ(Device::orientation(), ScreenOrientation::LandscapeRight);
}

TEST_F(DeviceTest, SafeAreaIsTheWholeScreenUntilSetAndFollowsScreenSize) {
    Start({});
    Device::SetScreenSize(1280, 720);
    EXPECT_EQ(Device::safeArea(), (PixelRect{0, 0, 1280, 720}));
    Device::SetSafeArea(PixelRect{10, 20, 1000, 680});
    // A safe area that was set explicitly survives a change of screen size; clearing it with
    // nullopt makes it follow the screen again.
    Device::SetScreenSize(1920, 1080);
    EXPECT_EQ(Device::safeArea(), (PixelRect{10, 20, 1000, 680}));
    Device::SetSafeArea(std::nullopt);
    EXPECT_EQ(Device::safeArea(), (PixelRect{0, 0, 1920, 1080}));
}

TEST_F(DeviceTest, MalformedSettingsAreLoggedAndIgnored) {
    LogCapture log;
    PlatformSettings s;
    // The negative width makes the whole rectangle invalid, so the safe area falls back to the
    // full screen. The valid screen size next to it still applies.
    s.safeArea = "10,20,-5,40";
    s.language = "Elvish";
    s.screenWidth = 800;
    s.screenHeight = 600;
    Start(s);
    EXPECT_TRUE(log.Contains(LogType::Error, "10,20,-5,40"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Elvish"));
    EXPECT_EQ(Device::safeArea(), (PixelRect{0, 0, 800, 600}));
    EXPECT_EQ(Device::systemLanguage(), L::Unknown);
}

TEST(Device, ParseRect) {
    EXPECT_EQ(Device::ParseRect("0,0,1920,1080"), (PixelRect{0, 0, 1920, 1080}));
    EXPECT_EQ(Device::ParseRect("-4,2,10,10"), (PixelRect{-4, 2, 10, 10}));
    // Exactly four numbers separated by commas are accepted. An offset may be negative, as in the
    // case above, but a size may not.
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1;2;3;4", "a,b,c,d", "1,2,3,-4"})
        EXPECT_EQ(Device::ParseRect(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace eng
