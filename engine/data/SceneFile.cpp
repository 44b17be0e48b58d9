/*
 * Reads and parses a scene's JSON, then builds it; a failed read skips the build.
 */
#include "engine/data/SceneFile.h"

#include "engine/data/SceneLoader.h"

namespace eng {

bool LoadSceneFile(EngineScene& scene, const std::filesystem::path& file) {
    auto doc = SceneLoader::ReadJsonFile(file);
    return doc && SceneLoader::BuildScene(*doc, file.string(), scene);
}

}  // namespace eng
