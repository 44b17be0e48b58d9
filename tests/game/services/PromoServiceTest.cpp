#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <charconv>
#include <string>
#include <vector>

#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/services/CPManager.h"
#include "game/services/CPNSData.h"
#include "game/services/DownloadManager.h"
#include "game/services/LoadingCpManager.h"
#include "game/services/LocalFileManager.h"
#include "game/services/PromoIconManager.h"
#include "tests/game/support/MainThreadWait.h"
#include "tests/game/support/PromoFixtureServer.h"

namespace {

using MozuFMK::LocalFileManager;
using IconState = LocalFileManager::IconState;

// A world with the game's components, its data folder kept when `dataDir` is given so that a
// second run can find what the first left there; the promotion service is the fixture server.
class PromoTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameComponents(); }

    static eng::testing::HarnessOptions In(const std::filesystem::path& dataDir) {
        eng::testing::HarnessOptions o = eng::testing::HarnessOptions::Undrawn();
        o.dataDir = dataDir;
        return o;
    }
    std::string Icon(const std::string& name) const { return server.Origin() + "/icons/" + name + ".png"; }

    PromoFixtureServer server;
};

// A data folder that outlives one run.
struct KeptFolder {
    KeptFolder() : path(std::filesystem::temp_directory_path() / ("promo_" + std::to_string(::getpid()) + "_" +
                                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~KeptFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

std::string IndexRecord(const std::string& url) {
    const std::string name = eng::Crypto::Sha1Hex(url);
    std::string out(1, static_cast<char>(name.size()));
    out += name;
    if (url.size() < 128) {
        out += static_cast<char>(url.size());
    } else {
        out += static_cast<char>(0x80 | (url.size() & 0x7F));
        out += static_cast<char>(url.size() >> 7);
    }
    return out + url;
}

}  // namespace

// The start screen asks the service for the three lists once each, with the game's package id,
// the platform and a cache-defeating fraction written with a dot; each holder becomes ready.
TEST_F(PromoTest, TheStartScreenFetchesEachListOnce) {
    eng::testing::Harness h(eng::testing::HarnessOptions::Undrawn());
    h.LoadScene("Start");
    ASSERT_TRUE(StepUntilReported(h, [] {
        return CPNSData::config().IsReady() && MozuFMK::PromoIconManager::Instance()->Ready() &&
               LoadingCpManager::Instance()->Ready();
    }, 30));
    const struct {
        const char* path;
        const char* query;  // up to the cache-defeating fraction
    } expected[] = {
        {"/cpv2/config", "?id=com.playhouse.pretendplay&p=android&r="},
        {"/cpv2/svip", "?app_id=com.playhouse.pretendplay&platform=android&cache="},
        {"/loadingcp/config", "?id=com.playhouse.pretendplay&p=android&_cache="},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(server.Count(e.path), 1) << e.path;
        const std::string prefix = std::string(e.path) + e.query;
        for (const std::string& r : server.Requests()) {
            if (r.substr(0, r.find('?')) != e.path) continue;
            ASSERT_EQ(r.rfind(prefix, 0), 0u) << r;
            float fraction = -1;
            const char* end = r.data() + r.size();
            const auto [at, error] = std::from_chars(r.data() + prefix.size(), end, fraction);
            EXPECT_TRUE(error == std::errc() && at == end) << r << ": the fraction is one number written with a dot";
            EXPECT_GE(fraction, 0.0f) << r;
            EXPECT_LE(fraction, 1.0f) << r;
        }
    }
    const auto& apps = MozuFMK::PromoIconManager::Instance()->GetMoreApps();
    ASSERT_EQ(apps.size(), 6u);
    EXPECT_EQ(apps[2].name, "Town");
    EXPECT_EQ(apps[0].iconUri, Icon("strip0"));
    EXPECT_TRUE(h.log().Contains(eng::LogType::Log, "成功获取到数据"));
    ASSERT_EQ(LoadingCpManager::Instance()->list.size(), 3u);
    EXPECT_EQ(LoadingCpManager::Instance()->list[1]->link, "market://details?id=com.playhouse.garden");
}

// The configuration's parse, over the answers the service may give: what is stored, whether it
// becomes ready, which icons it queues (the featured app's, then the hot button's) and the lists.
TEST_F(PromoTest, TheConfigurationParseTable) {
    const std::string good = PromoFixtureServer::Fixture("cpv2_config.json");
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const struct {
        const char* name;
        std::string body;
        bool ready;
        std::vector<std::string> queued;
        std::vector<std::string> startPage;
        bool logged;
    } cases[] = {
        {"as served", good, true, {"{origin}/icons/rec.png", "{origin}/icons/hot.png"},
         {"{origin}/icons/game2.png", "{origin}/icons/game0.png"}, false},
        {"switched off", with("\"on\"", "\"off\""), false, {}, {}, false},
        {"no hot icon", with("\"icons/hot.png\"", "\"\""), true, {"{origin}/icons/rec.png"},
         {"{origin}/icons/game2.png", "{origin}/icons/game0.png"}, false},
        {"no featured app", with("\"rec\"", "\"recX\""), true, {"{origin}/icons/hot.png"},
         {"{origin}/icons/game2.png", "{origin}/icons/game0.png"}, false},
        {"a list beyond the games", with("[2, 0]", "[2, 3]"), false, {}, {}, true},
        {"a negative position", with("[0, 1, 2, 1]", "[0, -1]"), false, {}, {}, true},
        {"not JSON", "<html>busy</html>", false, {}, {}, true},
        {"empty", "", false, {}, {}, false},
    };
    for (const auto& c : cases) {
        eng::testing::Harness h(eng::testing::HarnessOptions::Undrawn());
        CPNS::Config& config = CPNSData::config();
        config.Parse(c.body, "the test");
        EXPECT_EQ(config.IsReady(), c.ready) << c.name;
        EXPECT_EQ(CPManager::Instance()->QueuedIcons(), c.queued) << c.name;
        std::vector<std::string> startPage;
        for (const auto& item : config.config.startPageList) startPage.push_back(item.icon);
        EXPECT_EQ(startPage, c.startPage) << c.name;
        EXPECT_EQ(h.log().Contains(eng::LogType::Error, "promotion configuration from the test"), c.logged) << c.name;
        if (std::string(c.name) == "switched off") {
            EXPECT_EQ(config.config.status, "off") << "the answer is kept";
        }
        if (c.ready) {
            EXPECT_EQ(config.config.detailList.size(), 4u) << c.name;
        }
    }
}

// The loading-screen list: an error status with an empty body is an empty answer, not a failure
// to log; a refused connection is logged; both leave the list not ready.
TEST_F(PromoTest, TheLoadingListTellsAFailureFromAnEmptyAnswer) {
    {
        server.Override("/loadingcp/config", {500, ""});
        eng::testing::Harness h(eng::testing::HarnessOptions::Undrawn());
        LoadingCpManager::Instance()->DoInit();
        ASSERT_TRUE(StepUntilReported(h, [&] { return server.Count("/loadingcp/config") == 1; }));
        h.Step(3);
        EXPECT_FALSE(LoadingCpManager::Instance()->Ready());
        EXPECT_TRUE(LoadingCpManager::Instance()->list.empty());
        EXPECT_FALSE(h.log().Contains(eng::LogType::Error, "loading-screen promotion"));
    }
    {
        PromoServer::SetOrigin("http://127.0.0.1:1");
        eng::testing::Harness h(eng::testing::HarnessOptions::Undrawn());
        LoadingCpManager::Instance()->DoInit();
        EXPECT_TRUE(StepUntilReported(h, [&] { return h.log().Contains(eng::LogType::Error, "did not come"); }));
        EXPECT_FALSE(LoadingCpManager::Instance()->Ready());
    }
}

// Views that wait for a list are told once each, in the order they asked; the loading list's
// entries get their icons through the manager's icon queue.
TEST_F(PromoTest, WaitingViewsAreToldOnceInOrderAndEntriesGetTheirIcons) {
    eng::testing::Harness h(eng::testing::HarnessOptions::Undrawn());
    LoadingCpManager* manager = LoadingCpManager::Instance();
    std::vector<int> told;
    manager->OnReady.Add([&] { told.push_back(1); });
    manager->OnReady.Add([&] { told.push_back(2); });
    manager->DoInit();
    ASSERT_TRUE(StepUntilReported(h, [&] { return manager->Ready(); }));
    EXPECT_EQ(told, (std::vector<int>{1, 2}));
    int icons = 0;
    for (const auto& item : manager->list)
        item->OnIconReady.Add([&](LoadingCPDataItem*, const std::shared_ptr<eng::Sprite>& sprite) { icons += sprite != nullptr; });
    ASSERT_TRUE(StepUntilReported(h, [&] { return icons == 3; }, 40));
    for (const auto& item : manager->list) {
        EXPECT_NE(item->icon, nullptr);
        EXPECT_EQ(item->iconItem, nullptr);
    }
}

// Five icons asked for at once: three download while two wait, each completion starts the next,
// and the manager's pool never holds more than three; views of one URL share one download.
TEST_F(PromoTest, AtMostThreeIconsDownloadAtOnceAndOneUrlIsFetchedOnce) {
    eng::testing::Harness h(eng::testing::HarnessOptions::Undrawn());
    LocalFileManager::Instance().DoInit();
    auto& downloads = MozuFMK::DownloadManager::Instance();
    const std::vector<std::string> names{"game0", "game1", "game2", "new", "feature"};
    std::vector<std::string> arrived;
    int finished = 0;
    for (const std::string& name : names)
        LocalFileManager::Instance().Get(Icon(name)).GetIcon([&, name](const auto&) {
            arrived.push_back(name);
            ++finished;
        });
    LocalFileManager::Instance().Get(Icon("game0")).GetIcon([&arrived](const auto&) { arrived.push_back("game0 again"); });
    EXPECT_EQ(downloads.loadingCount(), 3);
    EXPECT_EQ(downloads.queuedCount(), 2);
    ASSERT_TRUE(StepUntilReported(h, [&] {
        EXPECT_LE(downloads.loadingCount(), 3);
        EXPECT_EQ(downloads.loadingCount() + downloads.queuedCount() + finished, 5) << "each completion starts the next";
        return finished == 5;
    }, 40));
    const auto first = std::find(arrived.begin(), arrived.end(), "game0");
    ASSERT_NE(first, arrived.end());
    ASSERT_NE(first + 1, arrived.end());
    EXPECT_EQ(*(first + 1), "game0 again") << "views of one URL are called in the order they asked";
    EXPECT_EQ(server.Count("/icons/game0.png"), 1);

    CPManager* manager = CPManager::Instance();
    for (const std::string& name : names) manager->AppendIcon(Icon(name + "_pool"));
    EXPECT_EQ(&manager->AppendIcon(Icon("game0_pool")), &manager->AppendIcon(Icon("game0_pool")));
    EXPECT_EQ(manager->QueuedIcons().size(), 5u);
    for (int frame = 0; frame < 10; ++frame) {
        h.Step();
        EXPECT_LE(manager->workingCount(), 3);
    }
}

// The first download of a fresh install leaves an index of exactly one record, the URL's digest
// and then the URL; the next run reads it and serves the icon inside GetIcon, fetching nothing.
TEST_F(PromoTest, ACachedIconIsServedAtOnceInTheNextRun) {
    KeptFolder folder;
    const std::string url = Icon("rec");
    {
        eng::testing::Harness h(In(folder.path));
        LocalFileManager::Instance().DoInit();
        bool ready = false;
        LocalFileManager::Instance().Get(url).GetIcon([&](const auto& sprite) { ready = sprite != nullptr; });
        ASSERT_TRUE(StepUntilReported(h, [&] { return ready; }));
        EXPECT_EQ(eng::Files(folder.path).Read(LocalFileManager::FILE).value_or(""), IndexRecord(url));
        EXPECT_TRUE(std::filesystem::exists(folder.path / "promos/icons" / eng::Crypto::Sha1Hex(url)));
    }
    {
        eng::testing::Harness h(In(folder.path));
        LocalFileManager::Instance().DoInit();
        bool ready = false;
        LocalFileManager::Instance().Get(url).GetIcon([&](const auto& sprite) { ready = sprite != nullptr; });
        EXPECT_TRUE(ready) << "called back inside GetIcon";
        EXPECT_EQ(server.Count("/icons/rec.png"), 1);
    }
}

// A damaged index costs only what it damaged: a long URL's two-byte length reads back, a record
// cut short at the end and one whose name is not its URL's digest are skipped, and the next
// download writes the index without them.
TEST_F(PromoTest, ADamagedIndexKeepsItsWholeRecords) {
    KeptFolder folder;
    const std::string longUrl = Icon("hot") + "?" + std::string(200, 'x');
    const std::string forged = IndexRecord(Icon("new"));
    std::string tampered = forged;
    tampered.replace(1, 40, std::string(40, 'a'));
    {
        eng::testing::Harness h(In(folder.path));
        bool ready = false;
        LocalFileManager::Instance().DoInit();
        LocalFileManager::Instance().Get(longUrl).GetIcon([&](const auto&) { ready = true; });
        ASSERT_TRUE(StepUntilReported(h, [&] { return ready; }));
    }
    const std::string index = eng::Files(folder.path).Read(LocalFileManager::FILE).value_or("");
    ASSERT_EQ(index, IndexRecord(longUrl));
    ASSERT_EQ(static_cast<unsigned char>(index[41]) & 0x80, 0x80) << "a 200-byte URL has a two-byte length";
    const std::string cut = IndexRecord(Icon("game1")).substr(0, 30);
    eng::Files(folder.path).Write(LocalFileManager::FILE, tampered + index + cut);
    {
        eng::testing::Harness h(In(folder.path));
        LocalFileManager::Instance().DoInit();
        EXPECT_EQ(LocalFileManager::Instance().Get(longUrl).state, IconState::READY);
        EXPECT_EQ(LocalFileManager::Instance().Get(Icon("new")).state, IconState::NOT_START);
        EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "is not its URL's digest"));
        EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "ends inside a record"));
        bool ready = false;
        LocalFileManager::Instance().Get(Icon("game2")).GetIcon([&](const auto&) { ready = true; });
        ASSERT_TRUE(StepUntilReported(h, [&] { return ready; }));
    }
    EXPECT_EQ(eng::Files(folder.path).Read(LocalFileManager::FILE).value_or(""),
              IndexRecord(longUrl) + IndexRecord(Icon("game2")));
}

// Downloads that fail -- a missing icon, a page that is no picture, a picture too large -- are
// logged with their URL, give their place back (three failures do not block a fourth icon), leave
// no file and no index record, and may be asked for again.
TEST_F(PromoTest, FailedDownloadsGiveTheirPlaceBackAndLeaveNothing) {
    KeptFolder folder;
    server.Override("/icons/hot.png", {200, "<html>maintenance</html>", "text/html"});
    server.Override("/icons/new.png", {200, std::string("\x89PNG\r\n\x1a\n", 8) + "garbage", "image/png"});
    eng::testing::Harness h(In(folder.path));
    LocalFileManager::Instance().DoInit();
    CPManager* manager = CPManager::Instance();
    const std::vector<std::string> failing{Icon("missing"), Icon("hot"), Icon("new")};
    for (const std::string& url : failing) manager->AppendIcon(url);
    CPManager::IconItem& good = manager->AppendIcon(Icon("feature"));
    // The four downloads run side by side, so the good one may finish before a failing one.
    ASSERT_TRUE(StepUntilReported(h, [&] { return good.IsReady() && manager->workingCount() == 0; }, 40));
    for (const std::string& url : failing) {
        EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "could not download file " + url)) << url;
        EXPECT_FALSE(manager->AppendIcon(url).IsReady()) << url;
        EXPECT_EQ(LocalFileManager::Instance().Get(url).state, IconState::NOT_START) << url;
        EXPECT_FALSE(std::filesystem::exists(folder.path / "promos/icons" / eng::Crypto::Sha1Hex(url))) << url;
    }
    EXPECT_EQ(manager->workingCount(), 0);
    EXPECT_EQ(eng::Files(folder.path).Read(LocalFileManager::FILE).value_or(""), IndexRecord(Icon("feature")));

    server.Override("/icons/hot.png", {200, PromoFixtureServer::Fixture("icons/hot.png"), "image/png"});
    bool again = false;
    LocalFileManager::Instance().Get(Icon("hot")).GetIcon([&](const auto& sprite) { again = sprite != nullptr; });
    EXPECT_TRUE(StepUntilReported(h, [&] { return again; })) << "a failed icon is fetched again when asked";
}
