#pragma once
#include <string_view>

#include "engine/core/GameObject.h"

// Depth-first search of a descendant by name: at each level the direct children (or a slash path)
// before any grandchild, and an earlier child's whole subtree before a later child. Callers cache
// what it returns.
class FindHelper {
public:
    static eng::Transform* FindChild(eng::Transform* goParent, std::string_view goName);

    // The found descendant's T, added to it when it has none; nothing when there is no such child.
    template <class T>
    static T* FindChild(eng::Transform* goParent, std::string_view goName) {
        eng::Transform* found = FindChild(goParent, goName);
        if (!found) return nullptr;
        if (T* existing = found->gameObject()->GetComponent<T>()) return existing;
        return found->gameObject()->AddComponent<T>();
    }
};
