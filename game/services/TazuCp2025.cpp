/*
 * Fills a scrolling list from the promo manager's apps and loads icons lazily. Start fills it at
 * once if the list is ready, otherwise when OnReady fires. DoInit builds the entries, and DoCheck
 * then runs once and again on each scroll change. entries_ owns all entries, while items points at
 * those still waiting for their turn, so items must not outlive entries_.
 */
#include "game/services/TazuCp2025.h"

#include <utility>

#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/framework/OutboundLink.h"

void TazuCp2025::Reflect(eng::FieldTable<TazuCp2025>& t) {
    t.Field("tpl", &TazuCp2025::tpl).Field("container", &TazuCp2025::container).Field("sr", &TazuCp2025::sr);
}

void TazuCp2025::Start() {
    MozuFMK::PromoIconManager* promos = MozuFMK::PromoIconManager::Instance();
    if (promos->Ready()) {
        DoInit();
        return;
    }
    readyListener_ = promos->OnReady.Add(this, [this] { DoInit(); });
}

void TazuCp2025::OnDestroy() {
    if (readyListener_) MozuFMK::PromoIconManager::Instance()->OnReady.Remove(readyListener_);
}

void TazuCp2025::DoInit() {
    // DoInit is public and may be called again; filled_ keeps the strip from being built twice.
    if (filled_ || !tpl || !container) return;
    filled_ = true;
    items.clear();
    for (const MozuFMK::PromoItemData& app : MozuFMK::PromoIconManager::Instance()->GetMoreApps()) {
        eng::GameObject* view = eng::Instantiate(tpl.get(), container.get());
        view->SetActive(true);
        entries_.push_back(std::make_unique<AppItem>(view, app));
        items.push_back(entries_.back().get());
    }
    // The entries must stand where the layout puts them before the first in-view test.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(container.get());
    DoCheck();
    if (sr) sr->onValueChanged.Add(this, [this](const eng::Vector2&) { DoCheck(); });
    MozuFMK::PromoIconManager::Instance()->OnReady.Remove(readyListener_);
    readyListener_ = 0;
}

void TazuCp2025::DoCheck() {
    // An entry that answers true leaves the waiting list, so its icon is requested only once; the
    // entry itself stays in entries_.
    std::erase_if(items, [](AppItem* item) { return item->DoCheck(); });
}

TazuCp2025::AppItem::AppItem(eng::GameObject* uiView, MozuFMK::PromoItemData data)
    : ui(uiView), dataSource(std::move(data)), rt(dynamic_cast<eng::RectTransform*>(uiView->transform())) {
    if (auto* button = uiView->GetComponent<eng::Button>()) {
        // The link and name are copied into the handler, so a click does not depend on the AppItem
        // still existing.
        const std::string link = dataSource.link, name = dataSource.name;
        button->onClick.Add(uiView, [link, name] {
            OutboundLink::Open(link);
            MozuFMK::PromoIconManager::Instance()->LogEvent("M" + name + "点击的次数");
        });
    }
    if (eng::Transform* child = uiView->transform()->Find("icon")) {
        icon.Reset(child->gameObject()->GetComponent<eng::Image>());
        // The icon object stays hidden until a sprite arrives, so no empty image shows.
        child->gameObject()->SetActive(false);
    }
    if (!dataSource.iconUri.empty()) iconFile = &MozuFMK::LocalFileManager::Instance().Get(dataSource.iconUri);
}

bool TazuCp2025::AppItem::DoCheck() {
    // Without a rect the entry can never be tested, so true takes it off the waiting list. A
    // missing viewport gives false instead, and the entry is tried again later.
    if (!rt) return true;
    auto* content = dynamic_cast<eng::RectTransform*>(rt->parent());
    auto* viewport = content ? dynamic_cast<eng::RectTransform*>(content->parent()) : nullptr;
    if (!viewport) return false;
    // The entry's top edge below the viewport's top edge, whatever the anchors and pivots: it is
    // in view once that edge has come above the viewport's bottom edge.
    const eng::Rect view = viewport->rect();
    // With a 600-high viewport whose rect tops out at 300, content at y 300, an entry at -700 and
    // a rect top of 50, this gives 300 - 700 + 50 - 300 = -650, still below the bottom edge at
    // -600. Scrolling the content up by 100 gives -550, which is in view. Entries already past the
    // top count as in view too.
    const float top = content->localPosition().y + rt->localPosition().y + rt->rect().max().y - view.max().y;
    if (top <= -view.height) return false;
    // The callback captures the image reference and not the entry, because the sprite may come
    // after the strip is gone; get() is then checked before use.
    if (iconFile) iconFile->GetIcon([image = icon](const std::shared_ptr<eng::Sprite>& sprite) {
            if (eng::Image* shown = image.get()) {
                shown->set_sprite(sprite);
                shown->gameObject()->SetActive(true);
            }
        });
    return true;
}
