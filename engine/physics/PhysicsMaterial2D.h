#pragma once
#include "engine/core/FieldTableFwd.h"

namespace eng {

// Surface response of a collider. Touching colliders mix friction as the geometric mean and take
// the larger bounciness.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;

    static void Reflect(FieldTable<PhysicsMaterial2D>& t);
};

}  // namespace eng
