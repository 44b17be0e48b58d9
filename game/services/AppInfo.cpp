/*
 * Fetches the more-apps list and single pictures over HTTP and turns the answers into plain data.
 * Fetch passes a good response to Parse, while FetchPictureTrying repeats FetchPicture from a
 * routine until a sprite comes or the tries run out. Failures are logged here and reach the caller
 * as nullopt or null.
 */
#include "game/services/AppInfo.h"

#include "engine/core/Debug.h"
#include "engine/platform/Http.h"
#include "engine/time/Waits.h"
#include "game/services/LocalFileManager.h"
#include "game/services/PromoJson.h"
#include "game/services/PromoServer.h"

namespace AppInfo {

std::optional<ServerData> Parse(std::string_view body, std::string_view where) {
    const std::optional<nlohmann::json> j = PromoJson::ParseObject(body);
    if (!j) {
        eng::Debug::LogError("The app-info list " + std::string(where) + " is no JSON object");
        return std::nullopt;
    }
    ServerData data{PromoJson::String(*j, "baseUrl"), {}, PromoJson::String(*j, "more")};
    // Entries that are not objects are skipped, so places can shift: an object, a number and an
    // object give two apps, the second from the third entry.
    for (const nlohmann::json& entry : PromoJson::Array(*j, "apps"))
        if (entry.is_object()) data.apps.push_back({PromoJson::String(entry, "icon"), PromoJson::String(entry, "link")});
    return data;
}

void Fetch(std::function<void(std::optional<ServerData>)> done) {
    PromoServer::Get(kPath,
                     {{"app_id", PromoServer::kPackageId}, {"platform", PromoServer::kPlatform},
                      {"_cache", PromoServer::TwelveHourTime()}},
                     [done = std::move(done)](const eng::HttpResult& result) {
                         if (!result.ok()) {
                             eng::Debug::LogError("The app-info list " + result.url + " did not come: " + result.error);
                             return done(std::nullopt);
                         }
                         done(Parse(result.body, result.url));
                     });
}

void FetchPicture(const std::string& url, std::function<void(std::shared_ptr<eng::Sprite>)> done) {
    eng::Http::GetBytes(url, [url, done = std::move(done)](const eng::HttpResult& result) {
        // Starts as the transport error and is also handed to DecodeIcon, so the one log line
        // below serves both kinds of failure.
        std::string reason = result.error;
        std::shared_ptr<eng::Sprite> sprite = result.ok() ? MozuFMK::LocalFileManager::DecodeIcon(result.body, reason) : nullptr;
        if (!sprite) eng::Debug::LogError("could not download picture " + url + " : " + reason);
        done(std::move(sprite));
    });
}

eng::Routine FetchPictureTrying(std::string url, std::shared_ptr<eng::Sprite>* out, std::string what) {
    for (int tries = 1;; ++tries) {
        // The outer optional says that an answer came, the pointer inside whether it is a picture;
        // a null sprite still ends the wait. The callback shares ownership, so it has a valid
        // place to write even if the routine is gone by then.
        auto answer = std::make_shared<std::optional<std::shared_ptr<eng::Sprite>>>();
        FetchPicture(url, [answer](std::shared_ptr<eng::Sprite> sprite) { *answer = std::move(sprite); });
        co_await eng::WaitUntil([arrived = answer.get()] { return arrived->has_value(); });
        *out = std::move(**answer);
        if (*out) co_return;
        // Checked before the wait, so the last failure ends at once: five tries have four waits of
        // 2 seconds between them.
        if (tries == kPictureTries) {
            eng::Debug::LogWarning(what + " did not come");
            co_return;
        }
        co_await eng::WaitForSeconds(kRetrySeconds);
    }
}

}  // namespace AppInfo
