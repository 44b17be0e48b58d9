#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class EngineScene;
class RectTransform;
class World;

// Layer 2 is never picked by pointer ray casts.
constexpr int kIgnoreRaycastLayer = 2;

// A node of the scene: a transform, ordered components and ordered children.
class GameObject : public Object {
public:
    // A new active root object in the active engine scene.
    static GameObject* Create(std::string name = "GameObject");
    // A new object under a parent (nullptr: a root of the active scene), optionally with a
    // RectTransform for UI.
    static GameObject* Create(std::string name, Transform* parent, bool rectTransform = false);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;
    EngineScene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switches the object; OnEnable/OnDisable of the affected behaviours run inside the call.
    void SetActive(bool active);

    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (Transform* c : transform_->children())
            c->gameObject()->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (Transform* t = transform_; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (!includeInactive && !go->activeInHierarchy_) continue;
            if (T* found = go->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // An active object by name, or by slash path from a scene root ("Canvas/Panel/Button").
    static GameObject* Find(std::string_view nameOrPath);
    // The first active object with the tag.
    static GameObject* FindWithTag(std::string_view tag);

    bool pendingDestroy() const { return pendingDestroy_; }

private:
    friend class Transform;
    friend class World;
    friend class Component;
    GameObject(std::string name, bool rectTransform);

    void DetachFromParentOrScene();
    void AttachAsRoot(EngineScene* scene);
    void MoveToScene(EngineScene* scene);
    std::vector<Transform*>& RootSiblings() const;
    bool ParentActive() const;
    void RefreshActiveInHierarchy();
    void Activate();
    void Deactivate();

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    EngineScene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    size_t worldIndex_ = 0;
};

// Destroys an object (with its children) or a component at the end of the frame, or after a
// delay in game seconds.
void Destroy(Object* target, float delay = 0);
void DestroyImmediate(Object* target);
// Copies an object tree (serialised fields, references inside the tree remapped). The copy's
// Awake/OnEnable run inside the call; a copy of an inactive original starts inactive.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Copies the object of a component and returns the matching component of the copy.
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr) {
    if (!component) return nullptr;
    const GameObject* src = component->gameObject();
    GameObject* copy = Instantiate(src, parent);
    if (!copy) return nullptr;
    size_t index = 0;
    for (; index < src->components().size(); ++index)
        if (src->components()[index].get() == component) break;
    return index < copy->components().size() ? dynamic_cast<T*>(copy->components()[index].get()) : nullptr;
}
// Keeps a root object alive across single-mode scene loads.
void DontDestroyOnLoad(GameObject* object);

// The first active component of a type (or interface) across the loaded engine scenes.
template <class T>
T* FindObjectOfType();
template <class T>
std::vector<T*> FindObjectsOfType();

}  // namespace eng
