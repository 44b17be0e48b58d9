#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/services/CPManager.h"

// One app of the loading screen's promotion: its store link and its icon, which arrives later.
class LoadingCPDataItem {
public:
    LoadingCPDataItem(std::string link, const std::string& iconLink);
    ~LoadingCPDataItem();
    LoadingCPDataItem(const LoadingCPDataItem&) = delete;
    LoadingCPDataItem& operator=(const LoadingCPDataItem&) = delete;

    std::string link;
    std::shared_ptr<eng::Sprite> icon;
    CPManager::IconItem* iconItem = nullptr;
    eng::Event<LoadingCPDataItem*, const std::shared_ptr<eng::Sprite>&> OnIconReady;

private:
    void TakeIcon();
    eng::ListenerId iconListener_ = 0;
};

// The loading-screen promotion manager, on a hidden object "LoadingCPManager" that survives
// scene loads: it fetches "/loadingcp/config" once and holds its list of apps.
class LoadingCpManager : public eng::MonoBehaviour {
public:
    static constexpr const char* kConfigPath = "/loadingcp/config";

    static LoadingCpManager* Instance();
    void DoInit();
    // Takes an answer; `where` names it in the log when it cannot be used.
    void Parse(std::string_view data, std::string_view where);
    bool Ready() const { return ready; }

    bool ready = false;
    eng::Event<> OnReady;
    std::vector<std::unique_ptr<LoadingCPDataItem>> list;

    static void Reflect(eng::FieldTable<LoadingCpManager>&) {}

private:
    void LoadData();

    static inline eng::Ref<LoadingCpManager> instance_;
};
