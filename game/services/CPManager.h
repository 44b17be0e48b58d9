#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/Config.h"
#include "game/services/LocalFileManager.h"

namespace CPNS {
class CPDetail;
class ForParents;
class ParentVerify;
}  // namespace CPNS

// The cross-promotion manager: it fetches the configuration from "/cpv2/config", admits the
// pages' icons into the icon cache, at most MAX_THREADS at a time, and hosts the detail page, the
// parents' page and a parents' gate on the UI it lives on, which outlives the start screen.
class CPManager : public MonoSingleton<CPManager> {
public:
    static constexpr int MAX_THREADS = 3;
    static constexpr const char* kConfigPath = "/cpv2/config";
    static constexpr const char* kDetailTemplate = "cp/recdetail";
    static constexpr const char* kParentsTemplate = "cp/forParents";
    using SpriteFn = std::function<void(const std::shared_ptr<eng::Sprite>&)>;

    struct IconItem {
        std::string id;
        eng::Event<> OnLoaded;
        bool isReady = false;
        std::shared_ptr<eng::Sprite> sprite;
        MozuFMK::LocalFileManager::CachedFile* cachedFile = nullptr;

        bool IsReady() const { return isReady; }
    };

    CPNS::Config config;
    eng::Ref<CPNS::ForParents> forParents;
    eng::Ref<CPNS::ParentVerify> parentVerify;
    eng::Ref<CPNS::CPDetail> cPDetail;

    void Init() override;
    void Start() override;
    void OnDestroy() override;
    // Writes a page's click event to the log, and an error when nobody else records it.
    void OnLogEvent(const std::string& evtName);
    // Opens the detail page, made on first use, in front of the manager's other pages.
    void ShowRecDetail();
    // Opens the parents' page, made on first use.
    void ShowParent();
    // Runs checkedCallback(true) only once a grown-up has answered the parents' gate.
    void ShowParentVerify(std::function<void(bool)> checkedCallback);
    void DoInit();
    // The one request of an icon URL, queued on first asking.
    IconItem& AppendIcon(const std::string& iconUrl);
    // Calls `ready` with the icon of iconUrl once it is there: at once when it is, else when it
    // arrives, never after `owner` has died.
    void WhenIconReady(const std::string& iconUrl, const eng::Object* owner, SpriteFn ready);
    int workingCount() const { return static_cast<int>(workingPool.size()); }
    // The icons waiting for a place, first first.
    std::vector<std::string> QueuedIcons() const;

    void Update() override;

    static void Reflect(eng::FieldTable<CPManager>& t);

private:
    void LoadData();
    void StartIcon(IconItem& item);
    // The page of `page`, made from `templatePath` under the manager on first use, else brought
    // to the front; null with a log line when the template is missing.
    template <class Page>
    Page* PageInFront(eng::Ref<Page>& page, const char* templatePath);

    eng::ListenerId logListener_ = 0;

    std::deque<IconItem*> iconQueue;
    std::map<std::string, std::unique_ptr<IconItem>, std::less<>> icons;
    std::vector<IconItem*> workingPool;
};
