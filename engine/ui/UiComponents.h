#pragma once

namespace eng {

class ComponentRegistry;

// Every UI component type the scene data can name.
void RegisterUiComponents(ComponentRegistry& r);

}  // namespace eng
