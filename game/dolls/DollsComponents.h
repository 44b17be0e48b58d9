#pragma once
namespace eng {
class ComponentRegistry;
}

// Every component type of the dolls and dressing, by its scene-file name.
void RegisterDollsComponents(eng::ComponentRegistry& r);
