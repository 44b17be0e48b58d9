/*
 * Copies an object tree in two passes. CopyNode first creates the objects and empty components,
 * recording each original with its copy in a CloneMap; Clone then copies component fields and
 * enabled flags, using that map to redirect references. The new root stays inactive until both
 * passes are done. Objects are created through World::Current(), so a current world must exist.
 */
#include "engine/data/Clone.h"

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace eng {

namespace {

class CloneMap : public FieldCopyContext {
public:
    // A reference to something outside the cloned tree is not in the map and comes back unchanged,
    // so original and copy share that target. Null passes through the same way.
    Object* Remap(Object* src) const override {
        auto it = map.find(src);
        return it == map.end() ? src : it->second;
    }
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> components;
};

void CopyTransform(const Transform& src, Transform& dst) {
    dst.SetLocalPositionAndRotation(src.localPosition(), src.localRotation());
    dst.set_localScale(src.localScale());
    auto* rs = dynamic_cast<const RectTransform*>(&src);
    auto* rd = dynamic_cast<RectTransform*>(&dst);
    if (rs && rd) {
        rd->set_anchorMin(rs->anchorMin());
        rd->set_anchorMax(rs->anchorMax());
        rd->set_pivot(rs->pivot());
        rd->set_sizeDelta(rs->sizeDelta());
        rd->set_anchoredPosition(rs->anchoredPosition());
        // The layout places the copy in its own parent's rectangle; only the depth is copied, as
        // the original's local x and y belong to the original's parent.
        Vector3 local = rd->localPosition();
        local.z = rs->localPosition().z;
        rd->set_localPosition(local);
    }
}

void CopyEnabled(const Component& src, Component& dst) {
    auto* bs = dynamic_cast<const Behaviour*>(&src);
    auto* bd = dynamic_cast<Behaviour*>(&dst);
    if (bs && bd) bd->set_enabled(bs->enabled());
}

// The copy's root is switched off while it is built, so nothing below wakes before its fields are in.
GameObject* CopyNode(const GameObject& src, EngineScene* into, Transform* parent, bool isRoot, CloneMap& map) {
    World& w = World::Current();
    const bool rect = src.rectTransform() != nullptr;
    GameObject* dst = parent ? w.CreateGameObject(src.name(), parent, rect) : w.CreateRootIn(into, src.name(), rect);
    dst->SetActive(isRoot ? false : src.activeSelf());
    dst->layer = src.layer;
    dst->tag = src.tag;
    CopyTransform(*src.transform(), *dst->transform());
    // The object and its transform are recorded separately, because a field may refer to either
    // one.
    map.map[&src] = dst;
    map.map[src.transform()] = dst->transform();
    // Starts at 1 because the transform was created together with the object and has been copied
    // above.
    for (size_t i = 1; i < src.components().size(); ++i) {
        const Component* c = src.components()[i].get();
        if (c->pendingDestroy()) continue;
        const TypeInfo* info = c->typeInfo();
        if (!info || !info->create) {
            Debug::LogWarning("Instantiate: " + src.name() + " has a component of an unregistered type; not copied");
            continue;
        }
        Component* copy = dst->AttachComponent(info->create());
        map.map[c] = copy;
        map.components.emplace_back(c, copy);
    }
    for (Transform* child : src.transform()->children())
        CopyNode(*child->gameObject(), into, dst->transform(), false, map);
    return dst;
}

GameObject* Clone(const GameObject& original, EngineScene* into, Transform* parent) {
    CloneMap map;
    GameObject* root = CopyNode(original, into, parent, true, map);
    // Fields wait until the whole tree exists, since a component on the root may refer to a
    // grandchild; copied during the walk, that reference would miss the map and keep pointing at
    // the original.
    for (auto& [src, dst] : map.components) {
        src->typeInfo()->CopyFields(*dst, *src, map);
        CopyEnabled(*src, *dst);
    }
    // Restored last, so an original that was inactive yields an inactive copy.
    root->SetActive(original.activeSelf());
    return root;
}

}  // namespace

GameObject* CloneHierarchy(const GameObject& original, EngineScene* into) { return Clone(original, into, nullptr); }

GameObject* CloneHierarchy(const GameObject& original, Transform* parent) { return Clone(original, nullptr, parent); }

}  // namespace eng
