/*
 * Fetches the promotion configuration, loads icons through a bounded pool and keeps one instance
 * of each page. An icon request goes from WhenIconReady to AppendIcon, which queues a new URL;
 * Update moves it into the working pool and starts it, and its arrival wakes the listeners. The
 * icons map owns the items, while queue and pool hold plain pointers into it, so an item must not
 * be erased from the map while either still lists it.
 */
#include "game/services/CPManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "game/services/CPDetail.h"
#include "game/services/CPNSData.h"
#include "game/services/ForParents.h"
#include "game/services/ParentVerify.h"
#include "game/services/PromoServer.h"

void CPManager::Reflect(eng::FieldTable<CPManager>& t) { t.Field("parentVerify", &CPManager::parentVerify); }

// The pages of every scene ask it for icons, so it and the UI it lives on outlive the start
// screen that holds them.
void CPManager::Init() { eng::World::Current().DontDestroyOnLoad(transform()->root()->gameObject()); }

void CPManager::Start() {
    logListener_ = CPNSData::OnLogEvent().Add(this, [this](const std::string& name) { OnLogEvent(name); });
}

// The event is a static that outlives the manager, so its listener has to be taken off here.
void CPManager::OnDestroy() { CPNSData::OnLogEvent().Remove(logListener_); }

void CPManager::OnLogEvent(const std::string& evtName) {
    eng::Debug::Log("Log:" + evtName);
    // The manager's own listener is one of those counted, so a count of 1 means that nobody else
    // is listening.
    if (CPNSData::OnLogEvent().count() == 1) eng::Debug::LogError("##Error##:需要监听CPNSData.OnLogEvent,记录Firebase");
}

template <class Page>
Page* CPManager::PageInFront(eng::Ref<Page>& page, const char* templatePath) {
    if (page) {
        page->transform()->SetAsLastSibling();
        return page.get();
    }
    const auto* prefab = eng::Resources::Load<eng::GameObject>(templatePath);
    Page* made = prefab ? eng::Instantiate(prefab, transform())->template GetComponent<Page>() : nullptr;
    if (!made) eng::Debug::LogError(std::string("No promotion page at ") + templatePath);
    // A made page is reused by the next call; a null leaves the next call to try the template
    // again.
    page.Reset(made);
    return made;
}

void CPManager::ShowRecDetail() {
    if (CPNS::CPDetail* page = PageInFront(cPDetail, kDetailTemplate)) page->Show();
}

void CPManager::ShowParent() {
    if (CPNS::ForParents* page = PageInFront(forParents, kParentsTemplate)) page->Show();
}

void CPManager::ShowParentVerify(std::function<void(bool)> checkedCallback) {
    if (!parentVerify) {
        // Without a gate the callback is dropped uncalled, so what it guards stays closed.
        eng::Debug::LogError("CPManager on " + gameObject()->name() + " has no parents' gate");
        return;
    }
    parentVerify->transform()->SetAsLastSibling();
    parentVerify->Show(std::move(checkedCallback));
}

void CPManager::WhenIconReady(const std::string& iconUrl, const eng::Object* owner, SpriteFn ready) {
    IconItem& item = AppendIcon(iconUrl);
    // A loaded icon is delivered before this method returns, so callers must be ready for `ready`
    // to run inside the call.
    if (item.IsReady()) {
        ready(item.sprite);
        return;
    }
    // The listener removes itself after one delivery and needs its own id for that. The id exists
    // only once Add has returned, so both sides share it through this pointer.
    auto listener = std::make_shared<eng::ListenerId>();
    *listener = item.OnLoaded.Add(owner, [&item, listener, ready = std::move(ready)] {
        item.OnLoaded.Remove(*listener);
        ready(item.sprite);
    });
}

void CPManager::DoInit() { LoadData(); }

void CPManager::LoadData() {
    PromoServer::Get(kConfigPath,
                     {{"id", PromoServer::kPackageId}, {"p", PromoServer::kPlatform}, {"r", PromoServer::RandomFraction()}},
                     [self = eng::Ref<CPManager>(this)](const eng::HttpResult& result) {
                         // The answer may come after the manager has died.
                         if (!self) return;
                         // After a failed request the configuration stays unready, so the start
                         // page keeps its buttons hidden.
                         if (!result.ok()) {
                             eng::Debug::LogError("The promotion configuration " + result.url + " did not come: " + result.error);
                             return;
                         }
                         self->config.Parse(result.body, result.url);
                     });
}

// Pages that ask for the same URL share one item and one download. The item lives behind a
// unique_ptr, so the returned reference stays valid as the map grows.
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
    // The callback keeps the URL and looks the item up on arrival, after checking that the manager
    // still lives.
    item.cachedFile->GetIcon([self = eng::Ref<CPManager>(this), id = item.id](const std::shared_ptr<eng::Sprite>& sprite) {
        CPManager* manager = self.get();
        if (!manager) return;
        IconItem& ready = *manager->icons.at(id);
        // Sprite and flag are set before the event, because the listeners read item.sprite and a
        // request made from inside one must find the icon ready.
        ready.sprite = sprite;
        ready.isReady = true;
        ready.OnLoaded.Invoke();
    });
}

// An icon that failed leaves the pool too (its file is back to not started), so failures never
// hold the pool's places.
void CPManager::Update() {
    // With five icons queued and an empty pool, three start now and two wait. Places freed below
    // are filled on the next Update, as filling comes first.
    while (static_cast<int>(workingPool.size()) < MAX_THREADS && !iconQueue.empty()) {
        IconItem* item = iconQueue.front();
        iconQueue.pop_front();
        workingPool.push_back(item);
        StartIcon(*item);
    }
    // StartIcon has set cachedFile for each item of the pool, so it can be read here.
    std::erase_if(workingPool, [](const IconItem* item) {
        return item->isReady || item->cachedFile->state == MozuFMK::LocalFileManager::IconState::NOT_START;
    });
}
