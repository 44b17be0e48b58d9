#pragma once
namespace eng {
class ComponentRegistry;
}

// Every component type of the magic places' puzzles and props, by its scene-file name.
void RegisterMagicComponents(eng::ComponentRegistry& r);
