/*
 * Ties each physics component class to the string scene data names it by. A changed string no
 * longer matches scenes saved under the old one, even though the C++ class name can change freely.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void RegisterPhysicsComponents(ComponentRegistry& r) {
    r.Register<BoxCollider2D>("BoxCollider2D");
    r.Register<CircleCollider2D>("CircleCollider2D");
    r.Register<PolygonCollider2D>("PolygonCollider2D");
    r.Register<EdgeCollider2D>("EdgeCollider2D");
    r.Register<Rigidbody2D>("Rigidbody2D");
    r.Register<HingeJoint2D>("HingeJoint2D");
}

}  // namespace eng
