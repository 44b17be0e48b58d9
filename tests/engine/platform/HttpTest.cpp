/*
 * Runs HTTP requests against a local server and checks outcome, size and time limits, address
 * policy, file downloads, concurrency and shutdown. The fixture registers its routes and starts
 * the server in its constructor; a test then calls Start to add a PlatformModule, after which the
 * Http functions can be used. An answer is posted to the main-thread queue and its callback runs
 * when a frame drains it, so Fetch steps the world until the callback has run. The concurrency
 * test instead builds its own HttpClient on the fixture's queue and drains that by hand.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Http.h"
#include "engine/platform/internal/HttpTransfer.h"
#include "engine/platform/PlatformModule.h"
#include "LoopbackServer.h"
#include "TempFolder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing_platform::LoopbackServer;
using testing_platform::ReadFile;
using testing_platform::TempFolder;

// A port nobody listens on: bound once to learn a free number, then closed.
int ClosedPort() {
    // The port field stays 0, which lets the system choose a free one; getsockname reads the
    // choice back. The socket never listens, so connecting to that port after the close should
    // fail at once.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// This machine's first IPv4 address that is not loopback, or "" when it has none.
std::string OutsideAddress() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return "";
    std::string found;
    for (ifaddrs* i = list; i && found.empty(); i = i->ifa_next) {
        // An interface may have no address at all, so the null check has to come before the family
        // is read.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN];
        const auto* addr = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (inet_ntop(AF_INET, &addr->sin_addr, text, sizeof text) && !std::string_view(text).starts_with("127."))
            found = text;
    }
    ::freeifaddrs(list);
    return found;
}

// Holds each byte value from 0 to 255 once, so stopping at a zero byte or converting text would
// show.
std::string Binary() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

class HttpTest : public ::testing::Test {
protected:
    // The routes are in place before server.Start, so the server thread never sees a half-filled
    // table. Handlers run on server threads and capture the fixture by reference.
    HttpTest() {
        auto& s = server.server;
        s.Get("/ok", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
        s.Get("/binary", [](const auto&, auto& res) { res.set_content(Binary(), "image/png"); });
        s.Get("/missing", [](const auto&, auto& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        s.Get("/broken", [](const auto&, auto& res) {
            res.status = 503;
            res.set_content("try later", "text/plain");
        });
        // /hop/n takes n + 1 redirects to reach /ok: /hop/2 goes to /hop/1, /hop/0 and then /ok,
        // which makes three.
        s.Get(R"(/hop/(\d+))", [](const auto& req, auto& res) {
            const int left = std::stoi(req.matches[1]);
            res.set_redirect(left == 0 ? "/ok" : "/hop/" + std::to_string(left - 1));
        });
        s.Get("/to-ftp", [&](const auto&, auto& res) { res.set_redirect("ftp://127.0.0.1/file"); });
        s.Get("/to-file", [](const auto&, auto& res) { res.set_redirect("file:///etc/passwd"); });
        s.Get("/hang", [&](const auto&, auto& res) {
            server.Held();
            res.set_content("late", "text/plain");
        });
        // No length announced, so only the counted cap can stop it.
        s.Get("/endless", [](const auto&, auto& res) {
            // Sends blocks of 4096 bytes for as long as the client accepts them. With the test cap
            // of 65536 bytes, 16 blocks just fit and the next one goes over. A failed write
            // returns false, which ends the response once the client has gone.
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                const std::string block(4096, 'x');
                return sink.write(block.data(), block.size());
            });
        });
        s.Get("/hold", [&](const auto&, auto& res) {
            const int now = ++inFlight;
            int seen = maxInFlight.load();
            // Raises the recorded maximum without a lock. A failed exchange reloads seen, so the
            // loop ends when this thread has stored its count or another has stored one at least
            // as high.
            while (now > seen && !maxInFlight.compare_exchange_weak(seen, now)) {}
            std::unique_lock lock(holdMutex);
            // Stays in flight for up to 200 ms so that other requests can overlap with this one. A
            // count above holdLimit needs no further wait, because the maximum is already
            // recorded.
            holdCv.wait_for(lock, std::chrono::milliseconds(200), [&] { return inFlight > holdLimit; });
            --inFlight;
            res.set_content("held", "text/plain");
        });
        // outsideUrl is read when the request arrives, so a test may set it after the server has
        // started.
        s.Get("/to-outside", [&](const auto&, auto& res) { res.set_redirect(outsideUrl); });
        server.Start();
    }

    // The world takes ownership of the module and the returned pointer only refers to it. The
    // temporary folder becomes the data folder for downloads.
    PlatformModule* Start(HttpSettings http) {
        PlatformSettings settings;
        settings.dataDir = folder.path();
        settings.http = http;
        return world.AddModule(std::make_unique<PlatformModule>(settings));
    }

    // Small limits make the failure cases quick: 64 KiB for a body or file and half a second in
    // total. Held blocks a handler for up to 20 seconds, so on /hang the client's limit comes
    // first.
    static HttpSettings TestSettings() {
        HttpSettings http;
        http.allowLoopbackHttp = true;
        http.maxBodyBytes = 64 * 1024;
        http.maxFileBytes = 64 * 1024;
        http.totalTimeoutSeconds = 0.5;
        http.fileTimeoutSeconds = 0.5;
        return http;
    }

    // Runs frames until `count` callbacks ran, waiting for the workers between frames.
    void RunUntil(const int& delivered, int count) {
        // delivered is a reference to the caller's counter, which callbacks raise inside
        // world.Step. The wait returns as soon as a task is queued, and the bound of 1000 frames
        // keeps a lost callback from looping forever.
        auto& queue = world.GetModule<PlatformModule>()->mainThreadQueue();
        for (int i = 0; i < 1000 && delivered < count; ++i) {
            queue.WaitForTask(std::chrono::seconds(10));
            world.Step();
        }
        ASSERT_EQ(delivered, count);
    }

    // Turns a callback request into a plain return value. The result is copied inside the
    // callback, which must run on the thread that built the fixture.
    HttpResult Fetch(const std::function<void(HttpClient::Callback)>& request) {
        HttpResult result;
        int delivered = 0;
        request([&](const HttpResult& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            result = r;
            ++delivered;
        });
        RunUntil(delivered, 1);
        return result;
    }

    HttpResult GetText(const std::string& url) {
        return Fetch([&](HttpClient::Callback done) { Http::GetText(url, std::move(done)); });
    }

    std::vector<std::string> DataFolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
        return names;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    TempFolder folder;
    // Handlers use these, so they outlive the server.
    std::atomic<int> inFlight{0}, maxInFlight{0}, holdLimit{2};
    // For tests that build an HttpClient without a module; requests made through Http use the
    // module's own queue.
    MainThreadQueue queue;
    std::mutex holdMutex;
    std::condition_variable holdCv;
    std::string outsideUrl;
    LoopbackServer server;
    // Declared last and so destroyed first, while the server, the queue and the data folder still
    // exist.
    World world;
};

TEST_F(HttpTest, OutcomesTellSuccessErrorStatusAndFailuresApart) {
    Start(TestSettings());
    struct Case {
        std::string url;
        HttpOutcome outcome;
        long status;
        std::string body;
    };
    // The status is that of the last response received: a refused redirect still shows its 302 and
    // an oversized body its 200, while a failed connection or a timeout has 0.
    const Case cases[] = {
        {server.Url("/ok"), HttpOutcome::Success, 200, "hello"},
        {server.Url("/missing"), HttpOutcome::HttpError, 404, "no such page"},
        {server.Url("/broken"), HttpOutcome::HttpError, 503, "try later"},
        {server.Url("/hop/2"), HttpOutcome::Success, 200, "hello"},  // three redirects
        {server.Url("/hop/3"), HttpOutcome::Refused, 302, ""},       // four is one too many
        {server.Url("/to-ftp"), HttpOutcome::Refused, 302, ""},
        {server.Url("/to-file"), HttpOutcome::Refused, 302, ""},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/ok", HttpOutcome::ConnectionFailed, 0, ""},
        {server.Url("/hang"), HttpOutcome::Timeout, 0, ""},
        {server.Url("/endless"), HttpOutcome::TooLarge, 200, ""},
    };
    for (const Case& c : cases) {
        const HttpResult r = GetText(c.url);
        EXPECT_EQ(r.outcome, c.outcome) << c.url << ": " << r.error;
        EXPECT_EQ(r.statusCode, c.status) << c.url;
        // How much of an oversized body is kept is left open, so it is not compared.
        if (c.outcome != HttpOutcome::TooLarge) {
            EXPECT_EQ(r.body, c.body) << c.url;
        }
        EXPECT_EQ(r.ok(), c.outcome == HttpOutcome::Success);
        // The error text is empty exactly when the request succeeded.
        EXPECT_EQ(r.error.empty(), r.ok()) << c.url;
    }
}

TEST_F(HttpTest, BytesComeBackUnchanged) {
    Start(TestSettings());
    const HttpResult r = Fetch([&](HttpClient::Callback done) { Http::GetBytes(server.Url("/binary"), done); });
    ASSERT_TRUE(r.ok()) << r.error;
    const std::string expected = Binary();
    // The sizes are asserted first, because the loop below indexes both sequences.
    ASSERT_EQ(r.bytes().size(), expected.size());
    // char may be signed, so without the cast the byte 0xFF would compare as -1 against 255.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r.bytes()[i], static_cast<uint8_t>(expected[i]));
}

TEST_F(HttpTest, PolicyRefusesAddressesBeforeConnecting) {
    struct Case {
        bool allowLoopbackHttp;
        std::string url;
    };
    const Case cases[] = {
        {true, "http://example.com/"},
        {true, "http://10.0.0.1/"},
        {true, "ftp://127.0.0.1/"},
        {true, "file:///etc/passwd"},
        {true, "not an address"},
        {false, "http://127.0.0.1/"},
        {false, "http://localhost/"},
        {false, "http://[::1]/"},
    };
    for (const Case& c : cases) {
        HttpSettings s;
        s.allowLoopbackHttp = c.allowLoopbackHttp;
        // CheckAddress returns the reason for a refusal, and an empty string means the address may
        // be used. It takes just settings and a URL, so no request is made here.
        EXPECT_FALSE(HttpTransfer::CheckAddress(s, c.url).empty()) << c.url;
    }
    HttpSettings s;
    EXPECT_TRUE(HttpTransfer::CheckAddress(s, "https://example.com/list.json").empty());
    s.allowLoopbackHttp = true;
    // The whole 127.x.x.x range counts as loopback, as do the name localhost and IPv6 ::1.
    for (const char* loopback : {"http://127.0.0.1:8080/", "http://127.3.4.5/", "http://localhost/", "http://[::1]/"})
        EXPECT_TRUE(HttpTransfer::CheckAddress(s, loopback).empty()) << loopback;

    // End to end: a refusal arrives as a result, with a log line.
    Start(HttpSettings{});
    LogCapture log;
    // The server is running and /ok would answer, so this refusal comes from the default settings,
    // which do not allow loopback http.
    const HttpResult r = GetText(server.Url("/ok"));
    EXPECT_EQ(r.outcome, HttpOutcome::Refused);
    EXPECT_TRUE(log.Contains(LogType::Error, server.Url("/ok")));
}

TEST_F(HttpTest, PlainHttpRedirectOffLoopbackIsRefused) {
    const std::string address = OutsideAddress();
    if (address.empty()) GTEST_SKIP() << "no non-loopback address on this machine";
    LoopbackServer outside(address);
    outside.server.Get("/ok", [](const auto&, auto& res) { res.set_content("outside", "text/plain"); });
    outside.Start();
    // A plain client tries the address first. Once it is known to be reachable, a Refused below
    // can't be mistaken for a network problem.
    if (!httplib::Client(address, outside.port()).Get("/ok")) GTEST_SKIP() << "cannot reach " << address;
    outsideUrl = outside.Url("/ok");
    Start(TestSettings());

    const HttpResult r = GetText(server.Url("/to-outside"));
    EXPECT_EQ(r.outcome, HttpOutcome::Refused) << r.error;
    // The other server would have answered "outside", so an empty body shows that its content was
    // not passed on.
    EXPECT_EQ(r.body, "");
}

TEST_F(HttpTest, FileDownloadAppearsWhenCompleteAndNeverOnFailure) {
    Start(TestSettings());
    struct Case {
        std::string path;
        HttpOutcome outcome;
        std::string bodyKept;
    };
    // A successful download leaves the body empty because the bytes go to the file. An error page
    // comes back in the body and must not land in the file.
    const Case cases[] = {
        {"/binary", HttpOutcome::Success, ""},
        {"/missing", HttpOutcome::HttpError, "no such page"},
        {"/endless", HttpOutcome::TooLarge, ""},
        {"/hang", HttpOutcome::Timeout, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Written anew for each case, since the successful one replaces it and the later ones need
        // "previous" to compare with.
        testing_platform::WriteFile(folder.path() / "icon.png", "previous");
        const HttpResult r = Fetch([&](HttpClient::Callback done) {
            Http::GetFile(server.Url(c.path), "icon.png", std::move(done));
        });
        EXPECT_EQ(r.outcome, c.outcome) << r.error;
        EXPECT_EQ(r.body, c.bodyKept);
        if (c.outcome == HttpOutcome::Success) {
            // The temporary folder's path may itself run through links, so the expected path is
            // resolved before comparing.
            EXPECT_EQ(r.file, fs::weakly_canonical(folder.path() / "icon.png"));
            EXPECT_EQ(ReadFile(folder.path() / "icon.png"), Binary());
        } else {
            EXPECT_TRUE(r.file.empty());
            EXPECT_EQ(ReadFile(folder.path() / "icon.png"), "previous");
        }
        // Looks at the folder after success and failure alike: neither may leave a temporary file
        // behind.
        for (const std::string& name : DataFolderEntries()) EXPECT_FALSE(AtomicFile::IsTempName(name)) << name;
    }
}

TEST_F(HttpTest, FileOutsideTheDataFolderIsRefusedAndTheCallerHearsOfIt) {
    Start(TestSettings());
    // Covers a direct step up, an absolute path, and a path that enters a folder and then climbs
    // out past the data folder.
    for (const char* name : {"../escape.txt", "/tmp/escape.txt", "icons/../../escape.txt"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        int calls = 0;
        HttpResult result;
        Http::GetFile(server.Url("/ok"), name, [&](const HttpResult& r) {
            result = r;
            ++calls;
        });
        // Like every answer, it comes in a later frame, on the main thread.
        EXPECT_EQ(calls, 0);
        world.Step();
        world.Step();
        // The answer must have come within two frames, and a repeated callback in the second would
        // fail here as well.
        ASSERT_EQ(calls, 1);
        EXPECT_EQ(result.outcome, HttpOutcome::Refused);
        EXPECT_NE(result.error.find(name), std::string::npos) << result.error;
        EXPECT_TRUE(result.file.empty());
        EXPECT_TRUE(log.Contains(LogType::Error, name));
    }
    EXPECT_FALSE(fs::exists(folder.path().parent_path() / "escape.txt"));
    EXPECT_FALSE(fs::exists("/tmp/escape.txt"));
}

TEST_F(HttpTest, NoMoreThanTheLimitRunAtOnceAndAllComplete) {
    struct Case {
        int setting;
        std::optional<int> setLater;
        int expectedMax;
    };
    // The first case takes its limit of 2 from the settings; the second starts at 1 and is raised
    // to 3 on the living client.
    const Case cases[] = {{2, std::nullopt, 2}, {1, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedMax);
        HttpSettings http = TestSettings();
        http.maxConcurrent = c.setting;
        // Far above the 200 ms hold, so a slow machine does not turn a held request into a
        // timeout.
        http.totalTimeoutSeconds = 10;
        HttpClient client(http, queue);
        if (c.setLater) client.set_maxConcurrent(*c.setLater);
        // Both values are read by the handlers, so they are set before the first request of the
        // case goes out.
        holdLimit = c.expectedMax;
        maxInFlight = 0;
        int delivered = 0;
        for (int i = 0; i < 6; ++i)
            client.GetText(server.Url("/hold"), [&](const HttpResult& r) {
                EXPECT_TRUE(r.ok()) << r.error;
                ++delivered;
            });
        for (int i = 0; i < 100 && delivered < 6; ++i) {
            queue.WaitForTask(std::chrono::seconds(10));
            queue.Drain();
        }
        EXPECT_EQ(delivered, 6);
        // Equality checks both sides: a higher maximum breaks the limit, and a lower one means
        // that allowed slots stayed unused.
        EXPECT_EQ(maxInFlight.load(), c.expectedMax);
    }
}

TEST_F(HttpTest, ShutdownCutsOffRunningRequestsWithoutCallingBack) {
    HttpSettings http = TestSettings();
    // Long enough that the requests are still waiting when Shutdown comes, so a half-second
    // timeout can't deliver a callback first.
    http.totalTimeoutSeconds = 20;
    Start(http);
    bool called = false;
    Http::GetText(server.Url("/hang"), [&](const HttpResult&) { called = true; });
    Http::GetText(server.Url("/hang"), [&](const HttpResult&) { called = true; });
    world.Step();
    world.Shutdown();
    // Neither request may report back, not even as a failure, once the world has shut down.
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace eng
