#pragma once
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;
class Transform;
class TypeInfo;

// A part of a game object. Owned by its object; destroyed with it.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    // The type name the data uses, set by the registry (empty for unregistered types).
    std::string_view typeName() const;
    const TypeInfo* typeInfo() const { return typeInfo_; }

    // Shortcuts to the object's component look-ups (G only defers the look-up until GameObject is
    // complete; leave it out).
    template <class T, class G = GameObject>
    T* GetComponent() const {
        return static_cast<G*>(gameObject_)->template GetComponent<T>();
    }
    template <class T, class G = GameObject>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<G*>(gameObject_)->template GetComponentInChildren<T>(includeInactive);
    }
    template <class T, class G = GameObject>
    T* GetComponentInParent() const {
        return static_cast<G*>(gameObject_)->template GetComponentInParent<T>();
    }

    // Called by the engine once the component is attached to its object, before its serialised
    // fields are filled (when loaded or copied) and before Awake.
    virtual void OnAttached() {}
    // Called when the component is about to go away (after OnDestroy for behaviours).
    virtual void OnDetached() {}

    bool pendingDestroy() const { return pendingDestroy_; }

private:
    friend class GameObject;
    friend class World;
    friend class ComponentRegistry;
    GameObject* gameObject_ = nullptr;
    // The object's, kept here too: asked for all the time, and one pointer nearer.
    Transform* transform_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    bool pendingDestroy_ = false;
};

}  // namespace eng
