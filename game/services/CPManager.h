#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/render/Sprite.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/Config.h"
#include "game/services/LocalFileManager.h"

// The cross-promotion manager: it fetches the configuration from "/cpv2/config" and admits the
// pages' icons into the icon cache, at most MAX_THREADS at a time.
class CPManager : public MonoSingleton<CPManager> {
public:
    static constexpr int MAX_THREADS = 3;
    static constexpr const char* kConfigPath = "/cpv2/config";

    struct IconItem {
        std::string id;
        eng::Event<> OnLoaded;
        bool isReady = false;
        std::shared_ptr<eng::Sprite> sprite;
        MozuFMK::LocalFileManager::CachedFile* cachedFile = nullptr;

        bool IsReady() const { return isReady; }
    };

    CPNS::Config config;

    void Init() override;
    void DoInit();
    // The one request of an icon URL, queued on first asking.
    IconItem& AppendIcon(const std::string& iconUrl);
    int workingCount() const { return static_cast<int>(workingPool.size()); }
    // The icons waiting for a place, first first.
    std::vector<std::string> QueuedIcons() const;

    void Update() override;

    static void Reflect(eng::FieldTable<CPManager>&) {}

private:
    void LoadData();
    void StartIcon(IconItem& item);

    std::deque<IconItem*> iconQueue;
    std::map<std::string, std::unique_ptr<IconItem>, std::less<>> icons;
    std::vector<IconItem*> workingPool;
};
