#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point{0, 0};
    // Points from the other collider towards this one.
    Vector2 normal{0, 0};
    float separation = 0;
};

// A collision as seen from one side: `collider` is the other one, `otherCollider` this side's own.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    std::vector<ContactPoint2D> contacts;
    // Velocity of the other body relative to this one.
    Vector2 relativeVelocity{0, 0};

    GameObject* gameObject() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace eng
