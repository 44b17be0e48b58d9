#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "game/services/PromoServer.h"
#include "tests/engine/platform/LoopbackServer.h"

// The promotion web service as a loopback server for one test: it answers the four endpoints and
// the icons from tests/fixtures/promo (whatever the query), with "{origin}" in the answers
// replaced by its own address, and points the game's promotion origin at itself. A test may
// replace any path's answer, and reads which requests came.
class PromoFixtureServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "application/json";
    };

    PromoFixtureServer() {
        Serve("/cpv2/config", "cpv2_config.json");
        Serve("/cpv2/svip", "cpv2_svip.json");
        Serve("/loadingcp/config", "loadingcp_config.json");
        Serve("/appinfo/getVantorInfo/", "getVantorInfo.json");
        loopback.server.Get(R"(/icons/([a-z0-9_]+\.png))", [this](const httplib::Request& req, httplib::Response& res) {
            Answer answer{200, Fixture("icons/" + req.matches[1].str()), "image/png"};
            if (answer.body.empty()) answer = {404, "<html>no such icon</html>", "text/html"};
            Reply(req, res, answer);
        });
        loopback.Start();
        PromoServer::SetOrigin(Origin());
    }
    ~PromoFixtureServer() { PromoServer::SetOrigin(""); }

    std::string Origin() const { return loopback.Url(""); }

    // From now on `path` answers this instead of its fixture.
    void Override(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        overrides_[path] = std::move(answer);
    }
    // Each request's path and query, in arrival order.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int Count(const std::string& path) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const std::string& r : requests_) n += r.rfind(path, 0) == 0 && (r.size() == path.size() || r[path.size()] == '?');
        return n;
    }

    static std::string Fixture(const std::string& name) {
        std::ifstream in(std::filesystem::path(PLAYHOUSE_FIXTURES_DIR) / "promo" / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    void Serve(const std::string& path, const std::string& fixture) {
        loopback.server.Get(path, [this, fixture](const httplib::Request& req, httplib::Response& res) {
            std::string body = Fixture(fixture);
            for (size_t at; (at = body.find("{origin}")) != std::string::npos;) body.replace(at, 8, Origin());
            Reply(req, res, {200, body});
        });
    }
    void Reply(const httplib::Request& req, httplib::Response& res, Answer answer) {
        {
            std::lock_guard lock(mutex_);
            std::string line = req.path;
            if (!req.params.empty()) line += "?" + RawQuery(req);
            requests_.push_back(line);
            if (const auto it = overrides_.find(req.path); it != overrides_.end()) answer = it->second;
        }
        res.status = answer.status;
        res.set_content(answer.body, answer.type);
    }
    static std::string RawQuery(const httplib::Request& req) {
        const std::string& target = req.target;
        const size_t q = target.find('?');
        return q == std::string::npos ? std::string() : target.substr(q + 1);
    }

    eng::testing_platform::LoopbackServer loopback;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> overrides_;
    std::vector<std::string> requests_;
};
