/*
 * Fetches the more-apps list and keeps it for its readers. DoInit sends the request, and a good
 * answer goes to ParseData, which fills games_, sets ready and fires OnReady. Analytics events
 * leave through AnalyticsListener, which needs a listener before LogEvent is called.
 */
#include "game/services/PromoIconManager.h"

#include "engine/core/Debug.h"
#include "game/services/PersistentInstance.h"
#include "game/services/PromoJson.h"
#include "game/services/PromoServer.h"

namespace MozuFMK {

PromoIconManager* PromoIconManager::Instance() { return PersistentInstance("PromoIconManager", instance_); }

// A failed request is passed over: the strip stays empty, and the URL was logged when sent.
void PromoIconManager::DoInit() {
    const std::string url = PromoServer::Get(
        kPath,
        {{"app_id", PromoServer::kPackageId}, {"platform", PromoServer::kPlatform}, {"cache", PromoServer::RandomFraction()}},
        [self = eng::Ref<PromoIconManager>(this)](const eng::HttpResult& result) {
            if (PromoIconManager* manager = self.get(); manager && result.ok()) manager->ParseData(result.body, result.url);
        });
    // An empty URL means that no origin is set and nothing was sent.
    if (!url.empty()) eng::Debug::Log(url);
}

void PromoIconManager::ParseData(std::string_view source, std::string_view where) {
    eng::Debug::Log(std::string(source));
    const auto j = PromoJson::ParseObject(source);
    if (!j) {
        eng::Debug::LogError("The more-apps list from " + std::string(where) + " is no JSON object; the strip stays empty");
        return;
    }
    const std::string baseUrl = PromoJson::String(*j, "baseUrl");
    // Cleared only after the body has parsed, so a malformed answer leaves an earlier list in
    // place.
    games_.clear();
    for (const nlohmann::json& app : PromoJson::Array(*j, "apps")) {
        const std::string icon = PromoJson::String(app, "icon");
        // A missing icon stays empty instead of turning into the bare base URL; "cdn/" and "a.png"
        // give "cdn/a.png".
        games_.push_back({icon.empty() ? icon : baseUrl + icon, PromoJson::String(app, "link"),
                          PromoJson::String(app, "name"), ""});
    }
    // Set before the event fires, so a handler that asks Ready() already gets true.
    ready = true;
    OnReady.Invoke();
    eng::Debug::Log("成功获取到数据");
}

void PromoIconManager::LogEvent(const std::string& eventName) {
    if (AnalyticsListener.empty()) {
        eng::Debug::LogError("Error! 需要监听 PromoIconManager.Instance.AnalyticsListener");
        return;
    }
    AnalyticsListener.Invoke(eventName);
}

}  // namespace MozuFMK
