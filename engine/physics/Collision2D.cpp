/*
 * Finds the object on the other side, or nullptr without a collider.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace eng {

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace eng
