/*
 * Keeps a row of views in step with a list of entries. Init checks that callbacks and templates
 * are there and calls Reload, which compares the list with lastDataList, removes views or gathers
 * work in modifyList, and starts Build on RoutineFactory. Build makes or re-binds views, renames
 * the children and, after the end of the frame, calls CreateInstanceFinishHandle. Views and
 * entries are matched by position, so the order of viewList matters.
 */
#include "game/services/BaseAdapter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/time/Waits.h"

namespace BaseAdapt {

namespace {

// A null entry matches nothing, not even another null, so Add treats each null as new.
bool Holds(const std::vector<Item>& list, const Item& item) {
    return std::any_of(list.begin(), list.end(), [&](const Item& other) {
        return other && item && other->Equals(*item);
    });
}

// Unlike in Holds, two nulls are the same here, so Modify leaves an unchanged null alone.
bool Same(const Item& a, const Item& b) { return a == b || (a && b && a->Equals(*b)); }

}  // namespace

void BaseAdapter::Reflect(eng::FieldTable<BaseAdapter>& t) {
    t.Field("adaptView", &BaseAdapter::adaptView)
        .Field("adapterKeys", &BaseAdapter::adapterKeys)
        .Field("adapterValues", &BaseAdapter::adapterValues)
        .Field("type", &BaseAdapter::type)
        .Field("aType", &BaseAdapter::aType)
        .Field("reloadType", &BaseAdapter::reloadType)
        .Field("rate", &BaseAdapter::rate)
        .Field("ifHide", &BaseAdapter::ifHide);
}

void BaseAdapter::Init(const std::vector<Item>& items, AdapterReloadType reload) {
    // A refused list is not recorded either: the next reload still compares with the last accepted
    // one.
    if (!callback || !adaptView) return;
    curDataList = items;
    reloadType = reload;
    Reload(items);
}

void BaseAdapter::Init(const std::vector<Item>& items, const std::vector<std::string>& keys, AdapterReloadType reload) {
    // adapterKeys and adapterValues are pairs matched by index, hence the equal sizes; keys holds
    // one key per entry position. The keys choose templates only while aType is Multiple, which
    // this method does not set.
    if (!multiCallback || keys.empty() || adapterKeys.empty() || adapterValues.empty() ||
        adapterKeys.size() != adapterValues.size())
        return;
    objKeys = keys;
    curDataList = items;
    reloadType = reload;
    Reload(items);
}

void BaseAdapter::ClearView(AdapterReloadType loadType) {
    reloadType = loadType;
    // With another type the views stay and only reloadType changes, until the next Init sets it
    // again.
    if (loadType == AdapterReloadType::Clear) DestroyAllViews();
}

void BaseAdapter::ResortItemName() {
    for (int i = 0; i < transform()->childCount(); ++i)
        transform()->GetChild(i)->gameObject()->set_name("item_" + std::to_string(i));
}

void BaseAdapter::DestroyAllViews() {
    for (const auto& view : viewList)
        if (view) eng::DestroyImmediate(view.get());
    viewList.clear();
}

void BaseAdapter::RemoveViewsOfDroppedItems(const std::vector<Item>& items) {
    // From the end, so the positions still to visit keep their views.
    for (size_t i = lastDataList.size(); i-- > 0;) {
        // With A, B, C before and A, C now, only position 1 goes, leaving the views of A and C in
        // order. The size check covers entries whose views were not made.
        if (Holds(items, lastDataList[i]) || i >= viewList.size()) continue;
        if (viewList[i]) eng::DestroyImmediate(viewList[i].get());
        viewList.erase(viewList.begin() + static_cast<long>(i));
    }
}

void BaseAdapter::Reload(const std::vector<Item>& items) {
    modifyList.clear();
    switch (reloadType) {
        case AdapterReloadType::Clear:
            DestroyAllViews();
            for (size_t i = 0; i < items.size(); ++i) modifyList.emplace_back(static_cast<int>(i), items[i]);
            break;
        case AdapterReloadType::Add:
            // Positions are those in the new list: A, C followed by A, B, C gives the single pair
            // (1, B).
            for (size_t i = 0; i < items.size(); ++i)
                if (!Holds(lastDataList, items[i])) modifyList.emplace_back(static_cast<int>(i), items[i]);
            break;
        case AdapterReloadType::Remove:
            RemoveViewsOfDroppedItems(items);
            break;
        case AdapterReloadType::Modify:
            // Compares place by place: A, B followed by A, X gives (1, X). Entries past the old
            // end are listed too, but Rebind passes over places without a view.
            for (size_t i = 0; i < items.size(); ++i)
                if (i >= lastDataList.size() || !Same(items[i], lastDataList[i]))
                    modifyList.emplace_back(static_cast<int>(i), items[i]);
            break;
    }
    // The old count must be read before lastDataList is replaced below. After Remove the work is
    // empty, and Build only renames the views and reports the finish.
    if (RoutineFactory)
        RoutineFactory->StartCoroutine(Build(eng::Ref<BaseAdapter>(this), reloadType, modifyList, lastDataList.size()));
    lastDataList = items;
}

// The build works on the list it was started with: a later reload starts a build of its own.
eng::Routine BaseAdapter::Build(eng::Ref<BaseAdapter> self, AdapterReloadType reload,
                                std::vector<std::pair<int, Item>> work, size_t lastCount) {
    const bool pausing = self->type == CreateType::Constantly;
    // At least 1, since a rate of 0 would divide by zero in the remainder below.
    const int rate = std::max(self->rate, 1);
    if (reload == AdapterReloadType::Clear) {
        int n = 0;
        for (const auto& [position, item] : work) {
            // The adapter may have been destroyed during a pause, so it is checked before each
            // view.
            if (!self) co_return;
            self->CreateOneInstance(n, item);
            ++n;
            // n already counts the view just made: with rate 10 the pauses come after 9, 19 and 29
            // views.
            if (pausing && n % rate == rate - 1) co_await eng::NextFrame();
        }
    } else if (reload == AdapterReloadType::Add) {
        // The work is in ascending order, so one cursor is enough. Going upwards also puts each
        // view in its final place: with A, C before and A, B, C, D now, B goes in at 1 and pushes
        // C to 2, then D goes in at 3.
        size_t next = 0;
        const int end = static_cast<int>(work.size() + lastCount);
        for (int position = 0; position < end && next < work.size(); ++position)
            if (work[next].first == position) self->CreateOneInstance(position, work[next++].second);
    } else if (reload == AdapterReloadType::Modify && self->callback) {
        for (const auto& [position, item] : work) self->Rebind(position, item);
    }
    if (!self) co_return;
    self->ResortItemName();
    co_await eng::EndOfFrame();
    // The adapter can go while the frame ends, so it is checked once more.
    if (self && self->CreateInstanceFinishHandle) self->CreateInstanceFinishHandle();
}

const std::string* BaseAdapter::KeyAt(int position) const {
    return position >= 0 && position < static_cast<int>(objKeys.size()) ? &objKeys[static_cast<size_t>(position)] : nullptr;
}

void BaseAdapter::CreateOneInstance(int position, const Item& item) {
    const eng::GameObject* original = adaptView.get();
    const std::string* key = nullptr;
    if (aType == AdapterType::Multiple) {
        key = KeyAt(position);
        const auto found = key ? std::find(adapterKeys.begin(), adapterKeys.end(), *key) : adapterKeys.end();
        // An entry without a key, or with a key that has no template, gets no view.
        if (found == adapterKeys.end()) return;
        original = adapterValues[static_cast<size_t>(found - adapterKeys.begin())].get();
    }
    if (!original) return;
    eng::GameObject* view = eng::Instantiate(original, transform());
    // Capped at the end of the list, which can be shorter than position when earlier entries got
    // no view.
    const size_t at = std::min(static_cast<size_t>(position), viewList.size());
    viewList.insert(viewList.begin() + static_cast<long>(at), eng::Ref<eng::GameObject>(view));
    view->transform()->SetSiblingIndex(position);
    view->transform()->set_localScale({1, 1, 1});
    view->transform()->set_localPosition({0, 0, 0});
    view->set_name("item_" + std::to_string(position));
    // Activated before binding, so a callback that hides the view has the last word.
    view->SetActive(true);
    if (key) {
        if (multiCallback) multiCallback(*key, view, item, position);
    } else if (callback) {
        callback(view, item, position);
    }
}

void BaseAdapter::Rebind(int position, const Item& item) {
    // Skips places whose view was never made or has been destroyed since.
    if (position < 0 || position >= static_cast<int>(viewList.size()) || !viewList[static_cast<size_t>(position)]) return;
    eng::GameObject* view = viewList[static_cast<size_t>(position)].get();
    if (aType == AdapterType::Multiple) {
        if (const std::string* key = KeyAt(position); key && multiCallback) multiCallback(*key, view, item, position);
    } else {
        callback(view, item, position);
    }
}

}  // namespace BaseAdapt
