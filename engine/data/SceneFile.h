#pragma once
#include <filesystem>

namespace eng {

class EngineScene;

// Builds the objects of a scene file into a loaded scene. Errors are logged with the file and
// the JSON path; false when the file cannot be read at all.
bool LoadSceneFile(EngineScene& scene, const std::filesystem::path& file);

}  // namespace eng
