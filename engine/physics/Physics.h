#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace eng {

class BoxCollider;

// One hit of a 3D ray: the collider, where the ray enters it and how far along the ray that is.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point{0, 0, 0};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Ray casts against every enabled BoxCollider on an active object. Layer masks select object
// layers (bit n = layer n).
class Physics {
public:
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = 3.402823466e+38f;

    // The nearest hit, or an empty hit.
    static RaycastHit Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);

private:
    friend class BoxCollider;
    // Colliders join while enabled on an active object.
    static void Add(BoxCollider* collider);
    static void Remove(BoxCollider* collider);
    // The collider's centre or size changed.
    static void Changed(BoxCollider* collider);
};

}  // namespace eng
