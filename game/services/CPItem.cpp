/*
 * Gives a list entry its data, its icon and its tap action. SetInfo stores the data and decides
 * when the icon is asked for: at once on the start page, else through AskIconWhenNear, which polls
 * the entry's position. Both ways end in AskIcon.
 */
#include "game/services/CPItem.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "engine/ui/Button.h"
#include "game/services/CPManager.h"
#include "game/services/CPNSData.h"
#include "game/services/TazuUtils.h"

namespace CPNS {

void CPItem::Reflect(eng::FieldTable<CPItem>& t) { t.Field("icon", &CPItem::icon); }

void CPItem::SetInfo(const std::string& storeLink, const std::string& url, bool isStart) {
    link = storeLink;
    iconUrl = url;
    isStartPageItem = isStart;
    gameObject()->SetActive(true);
    // The wait runs on the manager, not on the entry, and ends by itself once its Ref to the entry
    // is empty.
    if (isStart)
        AskIcon();
    else
        CPManager::Instance()->StartCoroutine(AskIconWhenNear(eng::Ref<CPItem>(this)));
}

eng::Routine CPItem::AskIconWhenNear(eng::Ref<CPItem> item) {
    while (item && !item->started) co_await eng::NextFrame();
    // The entry can die while the routine is suspended, so it is tested again after each frame.
    while (item) {
        const eng::Transform* t = item->transform();
        const float parentX = t->parent() ? t->parent()->localPosition().x : 0.0f;
        // Adding the parent's x takes in the scrolling: an entry at 1800 waits while the list is
        // at -250 (1550) and asks at -300 (1500).
        if (t->localPosition().x + parentX <= kIconDistance) {
            item->AskIcon();
            co_return;
        }
        co_await eng::NextFrame();
    }
}

void CPItem::AskIcon() {
    // Keeps the entry to one icon request.
    if (handled) return;
    handled = true;
    CPManager::Instance()->WhenIconReady(iconUrl, this, [this](const std::shared_ptr<eng::Sprite>& sprite) {
        if (icon && sprite) icon->set_sprite(sprite);
    });
}

// Positions count from 1 and come from the sibling index, so another child ahead of the entries
// would shift them. In the detail list index 6 is position 7 and counted; index 7 gives an empty
// string.
std::string CPItem::ClickEvent() const {
    const int position = transform()->GetSiblingIndex() + 1;
    if (isStartPageItem) return "外推荐" + std::to_string(position) + "位置的点击次数";
    if (position <= kCountedDetailEntries) return "内推荐" + std::to_string(position) + "位置的点击次数";
    return {};
}

void CPItem::Start() {
    if (auto* button = gameObject()->GetComponent<eng::Button>()) button->onClick.Add(this, [this] {
            // An uncounted entry raises no event but still opens its store page.
            if (const std::string event = ClickEvent(); !event.empty()) CPNSData::RaiseClick(event);
            TazuUtils::OpenInStore(link);
        });
    started = true;
}

}  // namespace CPNS
