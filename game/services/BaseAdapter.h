#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace BaseAdapt {

ENG_ENUM(CreateType, int, Constantly = 1, Immediately = 2)
ENG_ENUM(AdapterReloadType, int, Clear = 1, Add = 2, Remove = 3, Modify = 4)
ENG_ENUM(AdapterType, int, Single = 0, Multiple = 1)

// One entry of a bound list. Entries are the same when they are one object, unless a kind of
// entry says otherwise.
class DataItem : public std::enable_shared_from_this<DataItem> {
public:
    virtual ~DataItem() = default;
    virtual bool Equals(const DataItem& other) const { return this == &other; }
};
using Item = std::shared_ptr<DataItem>;

using ViewDataBindingCallback = std::function<void(eng::GameObject* view, const Item& item, int position)>;
using ViewDataBindingMultiCallback =
    std::function<void(const std::string& key, eng::GameObject* view, const Item& item, int position)>;

// Binds a list of entries to a row of views under its object: one view per entry, made from a
// template and named "item_<position>", handed to the binding callback. A later list rebuilds
// everything (Clear), or only adds, removes or re-binds what changed. Views are made all at once
// or `rate` a frame.
class BaseAdapter : public eng::MonoBehaviour {
public:
    // The component the build routines run on; until it is set, lists are recorded and no views made.
    static inline eng::Ref<eng::MonoBehaviour> RoutineFactory;

    std::vector<eng::Ref<eng::GameObject>> viewList;
    std::vector<Item> lastDataList;
    std::vector<Item> curDataList;
    eng::Ref<eng::GameObject> adaptView;
    std::vector<std::string> adapterKeys;
    std::vector<eng::Ref<eng::GameObject>> adapterValues;
    CreateType type = CreateType::Immediately;
    AdapterType aType = AdapterType::Single;
    AdapterReloadType reloadType = AdapterReloadType::Clear;
    int rate = 10;
    bool ifHide = true;
    ViewDataBindingCallback callback;
    ViewDataBindingMultiCallback multiCallback;
    std::function<void()> CreateInstanceFinishHandle;
    std::vector<std::string> objKeys;
    std::vector<std::pair<int, Item>> modifyList;

    void Init(const std::vector<Item>& items, AdapterReloadType reload);
    void Init(const std::vector<Item>& items, const std::vector<std::string>& keys, AdapterReloadType reload);
    void ClearView(AdapterReloadType loadType);
    void ResortItemName();

    static void Reflect(eng::FieldTable<BaseAdapter>& t);

private:
    void Reload(const std::vector<Item>& items);
    void DestroyAllViews();
    void RemoveViewsOfDroppedItems(const std::vector<Item>& items);
    static eng::Routine Build(eng::Ref<BaseAdapter> self, AdapterReloadType reload,
                              std::vector<std::pair<int, Item>> work, size_t lastCount);
    void CreateOneInstance(int position, const Item& item);
    void Rebind(int position, const Item& item);
    // The key of the entry at a position in Multiple mode, or null when there is none.
    const std::string* KeyAt(int position) const;
};

}  // namespace BaseAdapt
