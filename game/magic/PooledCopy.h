#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// A shown copy of the template at a prefab path, from the object pool (keyed by the template's
// name) at that pose under parent; nullptr, with an error naming `owner`, when there is no such
// template.
eng::GameObject* PooledCopy(const std::string& owner, const std::string& path, const eng::Vector3& position,
                            const eng::Quaternion& rotation, eng::Transform* parent);
