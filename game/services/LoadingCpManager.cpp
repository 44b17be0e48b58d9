/*
 * Fetches the loading-screen list and turns each game in the answer into an entry with a link and
 * an icon. Parse builds the entries, then sets ready and raises OnReady. Icons follow separately:
 * each entry listens to its icon item and passes the sprite on through OnIconReady.
 */
#include "game/services/LoadingCpManager.h"

#include "engine/core/Debug.h"
#include "game/services/PersistentInstance.h"
#include "game/services/PromoJson.h"
#include "game/services/PromoServer.h"

LoadingCPDataItem::LoadingCPDataItem(std::string link_, const std::string& iconLink) : link(std::move(link_)) {
    if (iconLink.empty()) return;
    iconItem = &CPManager::Instance()->AppendIcon(iconLink);
    if (iconItem->IsReady()) {
        TakeIcon();
        return;
    }
    iconListener_ = iconItem->OnLoaded.Add([this] { TakeIcon(); });
}

LoadingCPDataItem::~LoadingCPDataItem() {
    // A null iconItem means that no icon was asked for or that it has already been taken, so there
    // is no listener to remove.
    if (iconItem) iconItem->OnLoaded.Remove(iconListener_);
}

void LoadingCPDataItem::TakeIcon() {
    iconItem->OnLoaded.Remove(iconListener_);
    icon = iconItem->sprite;
    iconItem = nullptr;
    OnIconReady.Invoke(this, icon);
}

LoadingCpManager* LoadingCpManager::Instance() { return PersistentInstance("LoadingCPManager", instance_); }

void LoadingCpManager::DoInit() { LoadData(); }

// Only an answer that never came counts as failure: an error status still brings a body to read.
void LoadingCpManager::LoadData() {
    PromoServer::Get(
        kConfigPath,
        {{"id", PromoServer::kPackageId}, {"p", PromoServer::kPlatform}, {"_cache", PromoServer::RandomFraction()}},
        [self = eng::Ref<LoadingCpManager>(this)](const eng::HttpResult& result) {
            // The reference is checked because the manager may be gone by the time the answer
            // arrives.
            LoadingCpManager* manager = self.get();
            if (!manager) return;
            if (result.outcome != eng::HttpOutcome::Success && result.outcome != eng::HttpOutcome::HttpError) {
                eng::Debug::LogError("The loading-screen promotion " + result.url + " did not come: " + result.error);
                return;
            }
            manager->Parse(result.body, result.url);
        });
}

void LoadingCpManager::Parse(std::string_view data, std::string_view where) {
    list.clear();
    // An empty body leaves the list empty and returns without raising OnReady.
    if (data.empty()) return;
    const auto j = PromoJson::ParseObject(data);
    if (!j) {
        eng::Debug::LogError("The loading-screen promotion from " + std::string(where) + " is no JSON object; none is shown");
        return;
    }
    const std::string baseUrl = PromoJson::String(*j, "baseUrl");
    for (const nlohmann::json& game : PromoJson::Array(*j, "games")) {
        const std::string icon = PromoJson::String(game, "icon");
        // An empty icon name stays empty instead of becoming the bare baseUrl, and the entry then
        // requests no icon.
        list.push_back(std::make_unique<LoadingCPDataItem>(PromoJson::String(game, "link"), icon.empty() ? icon : baseUrl + icon));
    }
    // Set before the event, so code that checks Ready from now on reads the list directly instead
    // of waiting.
    ready = true;
    OnReady.Invoke();
}
