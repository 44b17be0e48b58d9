#pragma once
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace eng {

// Finding and calling pointer event handlers on objects.
namespace ExecuteEvents {

// A component of the object that takes events of handler type H now (a switched-off behaviour
// does not).
template <class H>
H* HandlerOf(Component* c) {
    auto* h = dynamic_cast<H*>(c);
    if (!h || c->pendingDestroy()) return nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) return nullptr;
    return h;
}

template <class H>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (HandlerOf<H>(c.get())) return true;
    return false;
}

// The nearest object, from go up through its parents, that handles H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls fn on every handler of type H on go. Handlers added during the call wait for the next event.
// A handler that throws is logged and the event goes on to the others.
template <class H, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
    if (!go || !go->activeInHierarchy()) return false;
    bool handled = false;
    const size_t count = go->components().size();
    for (size_t i = 0; i < count && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (H* h = HandlerOf<H>(c)) {
            handled = true;
            try {
                fn(*h);
            } catch (const std::exception& e) {
                Debug::LogError("Pointer event handler " + std::string(c->typeName()) + " on " + go->name() +
                                " failed: " + e.what());
            }
        }
    }
    return handled;
}

// Sends the event to the nearest handler up the hierarchy; returns the object that took it.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace eng
