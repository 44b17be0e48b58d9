#pragma once

namespace eng {

class ComponentRegistry;

// The physics module's component types, by the names scene data uses.
void RegisterPhysicsComponents(ComponentRegistry& r);

}  // namespace eng
