/*
 * Exposes the two surface values to reflection under the string keys that data uses.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include "engine/core/FieldTable.h"

namespace eng {

void PhysicsMaterial2D::Reflect(FieldTable<PhysicsMaterial2D>& t) {
    t.Field("friction", &PhysicsMaterial2D::friction).Field("bounciness", &PhysicsMaterial2D::bounciness);
}

}  // namespace eng
