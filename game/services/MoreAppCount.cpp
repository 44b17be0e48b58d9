/*
 * Pairs view number i under "Content" with app number i. Layout takes the pre-placed children if
 * there are any, otherwise it makes copies of icon, then binds an item to each view in use and
 * starts its picture load.
 */
#include "game/services/MoreAppCount.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "game/framework/FindHelper.h"

void MoreAppCount::Reflect(eng::FieldTable<MoreAppCount>& t) {
    t.Inherit<MoreAppStrip>()
        .Field("showappIconCount", &MoreAppCount::showappIconCount)
        .Field("moreAppTf", &MoreAppCount::moreAppTf)
        .Field("icon", &MoreAppCount::icon);
}

// Pre-placed icons beyond the list's apps stay hidden.
void MoreAppCount::Layout() {
    eng::Transform* content = moreAppTf ? FindHelper::FindChild(moreAppTf.get(), "Content") : nullptr;
    if (!content) {
        eng::Debug::LogError("MoreAppCount on " + gameObject()->name() + " has no \"Content\" to fill");
        return;
    }
    const size_t apps = serverData->apps.size();
    const bool placed = content->childCount() > 0;
    // Pre-placed views set the count even beyond the apps, so that the loop can hide the spare
    // ones. Copies are capped by the apps: 3 apps with showappIconCount 4 make 3. A negative
    // setting counts as 0 instead of becoming a huge unsigned number.
    const size_t count = placed ? static_cast<size_t>(content->childCount()) : std::min(apps, static_cast<size_t>(std::max(showappIconCount, 0)));
    for (size_t i = 0; i < count; ++i) {
        eng::GameObject* view = placed ? content->GetChild(static_cast<int>(i))->gameObject()
                                       : (icon ? eng::Instantiate(icon.get(), content) : nullptr);
        if (!view) return;
        view->transform()->set_localScale({1, 1, 1});
        view->SetActive(i < apps);
        if (i >= apps) continue;
        auto item = std::make_shared<AppItem>();
        item->serverData = serverData;
        item->itemData = serverData->apps[i];
        item->index = static_cast<int>(i);
        item->ifShowMoreappIcon = m_ifShowMoreAppIcon;
        item->routineFactory.Reset(this);
        item->Obj.Reset(view);
        item->Init();
        item->LoadData();
        // The button's handler holds its item only weakly, so the item must be kept here for taps
        // to go on working.
        items_.push_back(std::move(item));
    }
}
