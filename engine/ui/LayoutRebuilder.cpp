/*
 * Flattens a tree into a list of elements and a list of controllers, then walks them in four
 * passes: horizontal inputs, horizontal placing, vertical inputs, vertical placing. Both lists are
 * filled parents first, so walking the elements backwards reaches children before their parents.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

void LayoutRebuilder::Collect(Transform* t) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // Marks where this object's controllers begin. Self controllers are inserted here and the
    // others appended, so components in the order group, self A, self B are stored as self A, self
    // B, group.
    size_t nextSelf = controllers_.size();
    for (const auto& c : go->components()) {
        if (auto* e = ExecuteEvents::HandlerOf<ILayoutElement>(c.get())) elements_.push_back(e);
        if (auto* s = ExecuteEvents::HandlerOf<ILayoutSelfController>(c.get()))
            controllers_.insert(controllers_.begin() + static_cast<long>(nextSelf++), s);
        else if (auto* lc = ExecuteEvents::HandlerOf<ILayoutController>(c.get()))
            controllers_.push_back(lc);
    }
    for (Transform* child : t->children()) Collect(child);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
    elements_.clear();
    controllers_.clear();
    if (!root) return;
    Collect(root);
    // Without a controller nothing would be placed, so the input calculations are skipped too.
    if (controllers_.empty()) return;
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) (*it)->CalculateLayoutInputHorizontal();
    for (ILayoutController* c : controllers_) c->SetLayoutHorizontal();
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) (*it)->CalculateLayoutInputVertical();
    for (ILayoutController* c : controllers_) c->SetLayoutVertical();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    // One shared instance serves all calls, so a layout callback must not call this while a run is
    // still walking the lists.
    static LayoutRebuilder rebuilder;
    rebuilder.Rebuild(root);
}

}  // namespace eng
