/*
 * Binds the BoxCollider type to the string "BoxCollider" in the given registry.
 */
#include "engine/input/InputComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"

namespace eng {

void RegisterInputComponents(ComponentRegistry& r) { r.Register<BoxCollider>("BoxCollider"); }

}  // namespace eng
