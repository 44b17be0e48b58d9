/*
 * Builds scene objects, attaches their components and keeps each object's effective active state
 * in step with its own switch, its parent and its scene. Creation, copying and destruction are
 * passed on to the current World, which also runs the hooks. A change of state enters through
 * RefreshActiveInHierarchy, which wakes or stops this object's behaviours first and then descends
 * to the children. The awoken_ and running_ flags on each behaviour keep Awake to one call and
 * pair OnEnable with OnDisable across repeated switching.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"

namespace eng {

GameObject* GameObject::Create(std::string name) { return World::Current().CreateGameObject(std::move(name)); }

GameObject* GameObject::Create(std::string name, Transform* parent, bool rectTransform) {
    return World::Current().CreateGameObject(std::move(name), parent, rectTransform);
}

// Wires the transform by hand as component 0, since AttachComponent hands out transform_ and needs
// it set already. The new object has no scene and counts as inactive until it is placed and
// refreshed.
GameObject::GameObject(std::string name, bool rectTransform) {
    name_ = std::move(name);
    std::unique_ptr<Transform> t;
    if (rectTransform)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    transform_ = t.get();
    transform_->gameObject_ = this;
    // A transform is a component too, so its own transform pointer refers to itself.
    transform_->transform_ = transform_;
    transform_->typeInfo_ = ComponentRegistry::Instance().Find(typeid(*transform_));
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

// Takes ownership, links the component to this object and registers it before OnAttached runs, so
// that hook can already use its object and transform. On an inactive object Awake and OnEnable
// wait for Activate.
Component* GameObject::AttachComponent(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    c->gameObject_ = this;
    c->transform_ = transform_;
    if (!c->typeInfo_) c->typeInfo_ = ComponentRegistry::Instance().Find(typeid(*c));
    components_.push_back(std::move(owned));
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) World::Current().RegisterBehaviour(mb);
    c->OnAttached();
    if (activeInHierarchy_)
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            World& w = World::Current();
            if (!b->awoken_) {
                // Set before the hook runs: if Awake switches the object off and on, the nested
                // Activate must not call Awake again.
                b->awoken_ = true;
                w.InvokeHook(b, "Awake", &Behaviour::Awake);
            }
            // Everything is tested again because Awake may have disabled the behaviour, switched
            // the object off, marked it for destruction, or already got it running through a
            // nested activation.
            if (b->enabled_ && activeInHierarchy_ && !b->running_ && !c->pendingDestroy_) {
                b->running_ = true;
                w.InvokeHook(b, "OnEnable", &Behaviour::OnEnable);
                if (auto* mb = dynamic_cast<MonoBehaviour*>(b)) w.QueueStart(mb);
            }
        }
    return c;
}

// Under an inactive parent this only records the wish; no hook runs until the parent becomes
// active.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

// A child follows its parent's effective state. A root follows its scene, so it is inactive with
// no scene, before loading completes and during unloading.
bool GameObject::ParentActive() const {
    if (Transform* p = transform_->parent()) return p->gameObject()->activeInHierarchy_;
    return scene_ && scene_->loaded_ && !scene_->unloading_;
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && ParentActive() && !pendingDestroy_;
    // An unchanged result ends the walk here, as the children depend on this object only through
    // activeInHierarchy_.
    if (now == activeInHierarchy_) return;
    // Stored before any hook runs, so hooks and nested SetActive calls see the new state.
    activeInHierarchy_ = now;
    if (now)
        Activate();
    else
        Deactivate();
    // Children may reparent themselves from their hooks, so walk a copy.
    const std::vector<Transform*> children = transform_->children();
    // A child that a hook moved elsewhere is skipped; its state now depends on another parent.
    for (Transform* c : children)
        if (c->parent() == transform_) c->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::Activate() {
    World& w = World::Current();
    // Components added by a hook are woken by AddComponent itself, so walk the ones there now.
    const size_t count = components_.size();
    // The second bound guards against a hook that shrinks the list during the walk.
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (!b || b->pendingDestroy_) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            w.InvokeHook(b, "Awake", &Behaviour::Awake);
        }
        if (!activeInHierarchy_) return;  // a hook switched the object off again
        if (b->enabled_ && !b->running_) {
            b->running_ = true;
            w.InvokeHook(b, "OnEnable", &Behaviour::OnEnable);
            if (auto* mb = dynamic_cast<MonoBehaviour*>(b)) w.QueueStart(mb);
        }
    }
}

// Leaves awoken_ set, so a later activation calls OnEnable but not Awake.
void GameObject::Deactivate() {
    World& w = World::Current();
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (!b) continue;
        // Routines stop even for a behaviour that isn't running, and before its OnDisable.
        if (auto* mb = dynamic_cast<MonoBehaviour*>(b)) w.routines().StopAllOwnedBy(mb);
        if (b->running_) {
            b->running_ = false;
            w.InvokeHook(b, "OnDisable", &Behaviour::OnDisable);
        }
    }
}

// With no scene this returns one empty list shared by all such objects, so callers must not add to
// it.
std::vector<Transform*>& GameObject::RootSiblings() const {
    static std::vector<Transform*> none;
    return scene_ ? scene_->roots_ : none;
}

// Unlinks only: scene_ keeps its value and the active state isn't refreshed.
void GameObject::DetachFromParentOrScene() {
    if (Transform* p = transform_->parent_) {
        p->RemoveChild(transform_);
        transform_->parent_ = nullptr;
    } else if (scene_) {
        Transform::EraseSibling(scene_->roots_, transform_);
    }
}

// Expects an object already detached from its old siblings. A null scene leaves it a root that no
// scene lists.
void GameObject::AttachAsRoot(EngineScene* scene) {
    scene_ = scene;
    if (scene) scene->roots_.push_back(transform_);
    Transform::HierarchyChanged();
}

// Rewrites the scene pointer through the whole subtree; the scenes' root lists are left alone.
void GameObject::MoveToScene(EngineScene* scene) {
    scene_ = scene;
    for (Transform* c : transform_->children()) c->gameObject()->MoveToScene(scene);
}

namespace {

// Depth first, parent before children. An inactive object hides its whole subtree.
GameObject* FindByName(Transform* t, std::string_view name) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (Transform* c : t->children())
        if (GameObject* found = FindByName(c, name)) return found;
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& w = World::Current();
    const size_t slash = nameOrPath.find('/');
    for (EngineScene* scene : w.loadedScenes()) {
        for (Transform* root : scene->rootTransforms()) {
            if (slash == std::string_view::npos) {
                if (GameObject* found = FindByName(root, nameOrPath)) return found;
                continue;
            }
            if (root->gameObject()->name() != nameOrPath.substr(0, slash)) continue;
            // For "Canvas/Panel/Button" the root must be named "Canvas" and "Panel/Button" is
            // looked up below it. A miss or an inactive hit moves on to the next root, which may
            // share the name.
            Transform* t = root->Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Current().ForEachActiveObject([&](GameObject* go) {
        if (go->tag == tag) found = go;
        // True asks for the next object, so the walk goes on only until the first match.
        return found == nullptr;
    });
    return found;
}

void Destroy(Object* target, float delay) { World::Current().Destroy(target, delay); }

void DestroyImmediate(Object* target) { World::Current().DestroyImmediate(target); }

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return World::Current().Instantiate(original, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return World::Current().Instantiate(original, parent, false, &position, &rotation);
}

void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace eng
