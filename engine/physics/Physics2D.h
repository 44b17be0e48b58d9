#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

// One hit of a 2D ray: what was hit, where, and how far along the ray (0 when the ray starts inside).
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    float distance = 0;
    // Distance as a fraction of the query's distance (0 for an unlimited ray).
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Static 2D queries against the current world's Physics2DModule. Without a module they find nothing.
// Layer masks select object layers (bit n = layer n); disabled colliders and inactive objects are
// never found.
class Physics2D {
public:
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // everything but "Ignore Raycast"
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = 3.402823466e+38f;

    static Vector2 gravity();
    static void set_gravity(const Vector2& g);

    // The nearest hit, or an empty hit. A ray that starts inside a collider hits it at distance 0.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = kInfinity, int layerMask = kDefaultRaycastLayers);
    // Every hit, nearest first (each collider once).
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = kInfinity,
                                                int layerMask = kDefaultRaycastLayers);
    // Fills `out` (cleared first) without allocating once it has grown; returns the hit count.
    static int RaycastNonAlloc(const Vector2& origin, const Vector2& direction,
                               std::vector<RaycastHit2D>& out, float distance = kInfinity,
                               int layerMask = kDefaultRaycastLayers);

    // A collider that contains the point, or nullptr.
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = kDefaultRaycastLayers);
    // Every collider that contains the point, in no particular order.
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point,
                                                    int layerMask = kDefaultRaycastLayers);
};

}  // namespace eng
