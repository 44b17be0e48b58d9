#pragma once

namespace eng {

class ComponentRegistry;

// Registers every render component type under the name the data uses.
void RegisterRenderComponents(ComponentRegistry& r);

}  // namespace eng
