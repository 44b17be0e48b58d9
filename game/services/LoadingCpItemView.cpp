/*
 * Binds the button to one list entry at a time. The icon is taken at once if the entry has it,
 * otherwise through a listener on the entry. The entry is held by plain pointer, so it has to stay
 * alive while that listener is registered.
 */
#include "game/services/LoadingCpItemView.h"

#include "engine/core/FieldTable.h"
#include "game/framework/OutboundLink.h"
#include "game/services/LoadingCpManager.h"

void LoadingCpItemView::Reflect(eng::FieldTable<LoadingCpItemView>& t) {
    t.Field("icon", &LoadingCpItemView::icon).Field("btn", &LoadingCpItemView::btn);
}

void LoadingCpItemView::Start() {
    // A button never filled has no link, and a tap on it does nothing.
    if (btn) btn->onClick.Add(this, [this] {
            if (!link.empty()) OutboundLink::Open(link);
        });
}

void LoadingCpItemView::SetData(LoadingCPDataItem* entry) {
    // This must come before dataSource_ changes, or the listener would stay on the old entry and
    // its late icon would appear on this button.
    Unsubscribe();
    dataSource_ = entry;
    link = entry ? entry->link : std::string();
    if (!entry) return;
    if (entry->icon) {
        OnIconLoaded(entry->icon);
        return;
    }
    listener_ = entry->OnIconReady.Add(this, [this](LoadingCPDataItem*, const std::shared_ptr<eng::Sprite>& sprite) {
        OnIconLoaded(sprite);
    });
}

void LoadingCpItemView::OnIconLoaded(const std::shared_ptr<eng::Sprite>& sprite) {
    if (icon && sprite) icon->set_sprite(sprite);
    Unsubscribe();
}

void LoadingCpItemView::Unsubscribe() {
    if (dataSource_ && listener_) dataSource_->OnIconReady.Remove(listener_);
    listener_ = 0;
}

void LoadingCpItemView::OnDestroy() { Unsubscribe(); }
