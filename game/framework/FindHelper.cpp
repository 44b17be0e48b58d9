/*
 * Searches depth first: each level tries Find before descending into its children, and null means
 * no match.
 */
#include "game/framework/FindHelper.h"

eng::Transform* FindHelper::FindChild(eng::Transform* goParent, std::string_view goName) {
    if (!goParent) return nullptr;
    if (eng::Transform* direct = goParent->Find(goName)) return direct;
    for (eng::Transform* child : goParent->children())
        if (eng::Transform* found = FindChild(child, goName)) return found;
    return nullptr;
}
