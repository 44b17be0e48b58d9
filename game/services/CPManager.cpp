#include "game/services/CPManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/PromoServer.h"

// The pages of every scene ask it for icons, so it outlives the start screen that creates it.
void CPManager::Init() { eng::World::Current().DontDestroyOnLoad(gameObject()); }

void CPManager::DoInit() { LoadData(); }

void CPManager::LoadData() {
    PromoServer::Get(kConfigPath,
                     {{"id", PromoServer::kPackageId}, {"p", PromoServer::kPlatform}, {"r", PromoServer::RandomFraction()}},
                     [self = eng::Ref<CPManager>(this)](const eng::HttpResult& result) {
                         if (!self) return;
                         if (!result.ok()) {
                             eng::Debug::LogError("The promotion configuration " + result.url + " did not come: " + result.error);
                             return;
                         }
                         self->config.Parse(result.body, result.url);
                     });
}

CPManager::IconItem& CPManager::AppendIcon(const std::string& iconUrl) {
    auto& slot = icons[iconUrl];
    if (!slot) {
        slot = std::make_unique<IconItem>();
        slot->id = iconUrl;
        iconQueue.push_back(slot.get());
    }
    return *slot;
}

std::vector<std::string> CPManager::QueuedIcons() const {
    std::vector<std::string> urls;
    for (const IconItem* item : iconQueue) urls.push_back(item->id);
    return urls;
}

void CPManager::StartIcon(IconItem& item) {
    item.cachedFile = &MozuFMK::LocalFileManager::Instance().Get(item.id);
    item.cachedFile->GetIcon([self = eng::Ref<CPManager>(this), id = item.id](const std::shared_ptr<eng::Sprite>& sprite) {
        CPManager* manager = self.get();
        if (!manager) return;
        IconItem& ready = *manager->icons.at(id);
        ready.sprite = sprite;
        ready.isReady = true;
        ready.OnLoaded.Invoke();
    });
}

// An icon that failed leaves the pool too (its file is back to not started), so failures never
// hold the pool's places.
void CPManager::Update() {
    while (static_cast<int>(workingPool.size()) < MAX_THREADS && !iconQueue.empty()) {
        IconItem* item = iconQueue.front();
        iconQueue.pop_front();
        workingPool.push_back(item);
        StartIcon(*item);
    }
    std::erase_if(workingPool, [](const IconItem* item) {
        return item->isReady || item->cachedFile->state == MozuFMK::LocalFileManager::IconState::NOT_START;
    });
}
