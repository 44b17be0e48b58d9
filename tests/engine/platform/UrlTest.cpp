/*
 * Checks which links may leave the game and in what form. The first test calls the conversion
 * alone, comparing the address, or its absence, with a table. The second goes through Url::Open
 * with a platform module that records what was opened, so it also covers the logging of refusals.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformModule.h"
#include "engine/platform/Url.h"
#include "TempFolder.h"

namespace eng {
namespace {

TEST(Url, OnlyHttpsAndPlainStoreLinksBecomeBrowserAddresses) {
    // No address means that the link must be refused.
    struct Case {
        std::string link;
        std::optional<std::string> address;
    };
    const std::string store = "https://play.google.com/store/apps/details?id=";
    // The scheme is matched in lower case only, and spaces or line breaks refuse the whole link. A
    // store id needs at least two parts joined by dots, none empty or starting with a digit, so
    // "a.b" passes while "com" and "com.1example" do not. The one extra parameter accepted is
    // showAllReviews=true, given once.
    const Case cases[] = {
        {"https://example.com/privacy?lang=zh", "https://example.com/privacy?lang=zh"},
        {"market://details?id=com.example.kids_house", store + "com.example.kids_house"},
        {"market://details?id=a.b", store + "a.b"},
        {"market://details?id=com.example.app&showAllReviews=true", store + "com.example.app&showAllReviews=true"},
        {"http://example.com/", std::nullopt},
        {"HTTPS://example.com/", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"https://", std::nullopt},
        {"https://example.com/a b", std::nullopt},
        {"https://example.com/\n--help", std::nullopt},
        {"market://details?id=", std::nullopt},
        {"market://details?id=com", std::nullopt},
        {"market://details?id=com.example&referrer=x", std::nullopt},
        {"market://details?id=com.example&showAllReviews=false", std::nullopt},
        {"market://details?id=com.example&showAllReviews=true&x=1", std::nullopt},
        {"market://details?id=com.example&showAllReviews=true&showAllReviews=true", std::nullopt},
        {"market://details?id=&showAllReviews=true", std::nullopt},
        {"market://details?id=com.example?showAllReviews=true", std::nullopt},
        {"market://details?id=com.1example", std::nullopt},
        {"market://details?id=com..example", std::nullopt},
        {"market://details?id=com.example.", std::nullopt},
        {"market://details?id=com.exa-mple", std::nullopt},
        {"market://search?q=com.example", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(Url::ToBrowserAddress(c.link, reason), c.address) << c.link;
        // A reason is filled in exactly when the link is refused; the string is new for each case
        // so none carries over.
        EXPECT_EQ(reason.empty(), c.address.has_value()) << c.link;
    }
}

TEST(Url, RecordingSettingCollectsOpenedLinksAndRefusalsAreLogged) {
    testing_platform::TempFolder folder;
    World world;
    PlatformSettings settings;
    settings.dataDir = folder.path();
    settings.recordOpenedUrls = true;
    auto* platform = world.AddModule(std::make_unique<PlatformModule>(settings));
    LogCapture log;

    EXPECT_TRUE(Url::Open("https://example.com/help"));
    EXPECT_TRUE(Url::Open("market://details?id=com.example.app"));
    EXPECT_FALSE(Url::Open("intent://scan/#Intent;end"));
    EXPECT_FALSE(Url::Open("market://details?id=com.example;rm -rf ~"));

    // The store link is recorded in its converted form, and refused links leave no entry.
    EXPECT_EQ(platform->openedUrls(),
              (std::vector<std::string>{"https://example.com/help",
                                        "https://play.google.com/store/apps/details?id=com.example.app"}));
    // One error for each of the two refusals, and none for the links that opened.
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "intent://scan/#Intent;end"));
}

}  // namespace
}  // namespace eng
