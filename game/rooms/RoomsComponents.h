#pragma once
namespace eng {
class ComponentRegistry;
}

// Every component type of the house rooms' props, by its scene-file name.
void RegisterRoomsComponents(eng::ComponentRegistry& r);
