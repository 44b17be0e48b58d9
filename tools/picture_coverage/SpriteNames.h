#pragma once
#include <filesystem>
#include <set>
#include <string>

namespace tools {

// Every sprite resource name the scene and prefab data use under an assets folder: the values
// of "sprite" (renderers, images, armature displays), "darkSpr" and "hint_en" fields, and the
// outfit table's pieces ("sprName", drawn from the clothes atlas). The picture tables themselves
// (Resources/Pictures) are not data that draws.
std::set<std::string> SpriteNamesIn(const std::filesystem::path& assetsDir);

}  // namespace tools
