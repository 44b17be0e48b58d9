#pragma once

namespace eng {

class ComponentRegistry;

// The component types of the input layer the data can name (the 3D touch target, BoxCollider).
void RegisterInputComponents(ComponentRegistry& r);

}  // namespace eng
