/*
 * Stores a group's layer and order and tells the render module when a group is enabled or
 * disabled. The layer is held as both id and name, and each setter refreshes the pair together.
 * Without a current render module the notifications are skipped.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/FieldTable.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayer.h"

namespace eng {

void SortingGroup::Reflect(FieldTable<SortingGroup>& t) {
    t.Field("sortingOrder", &SortingGroup::sortingOrder)
        .Property<std::string>(
            "sortingLayerName", [](const SortingGroup& g) { return g.sortingLayerName(); },
            [](SortingGroup& g, const std::string& v) { g.set_sortingLayerName(v); });
}

void SortingGroup::set_sortingLayerName(const std::string& name) {
    // An unknown name is added as a new layer here, so the id is in range.
    sortingLayerID_ = SortingLayer::NameToID(name);
    sortingLayerName_ = SortingLayer::IDToName(sortingLayerID_);
}

void SortingGroup::set_sortingLayerID(int id) {
    sortingLayerID_ = id;
    sortingLayerName_ = SortingLayer::IDToName(id);
}

void SortingGroup::OnEnable() {
    if (RenderModule* m = RenderModule::Current()) m->NotifyGroupsChanged();
}

void SortingGroup::OnDisable() {
    if (RenderModule* m = RenderModule::Current()) m->NotifyGroupsChanged();
}

}  // namespace eng
