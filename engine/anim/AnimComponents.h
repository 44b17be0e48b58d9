#pragma once

namespace eng {

class ComponentRegistry;

// The skeletal animation module's component types, and the armature file loader for Resources.
void RegisterAnimComponents(ComponentRegistry& r);

}  // namespace eng
