/*
 * Searches each child's whole subtree before its next sibling; the first match wins, and the
 * parent's own name is not tested.
 */
#include "game/framework/ShellFind.h"

#include "engine/core/GameObject.h"

eng::Transform* ShellFind::Child(eng::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (eng::Transform* c : parent->children()) {
        if (c->gameObject()->name() == name) return c;
        if (eng::Transform* found = Child(c, name)) return found;
    }
    return nullptr;
}
