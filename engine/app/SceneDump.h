#pragma once
#include <nlohmann/json.hpp>

namespace eng {

class World;

// JSON of the loaded engine scenes: for every object its path, own active flag, world position,
// component type names and, for objects that draw or have a collider, the screen rectangle (pixels,
// origin top left) under the camera that draws it. Tools and CI read it to check a run.
nlohmann::json DumpScenes(const World& world);

}  // namespace eng
