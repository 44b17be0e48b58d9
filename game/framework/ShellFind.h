#pragma once
#include <string_view>

#include "engine/core/Transform.h"

// Depth-first search of a descendant by name (inactive ones included).
class ShellFind {
public:
    static eng::Transform* Child(eng::Transform* parent, std::string_view name);
};
