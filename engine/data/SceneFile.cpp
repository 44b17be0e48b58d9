#include "engine/data/SceneFile.h"

#include "engine/core/Debug.h"

namespace eng {

bool LoadSceneFile(EngineScene&, const std::filesystem::path& file) {
    Debug::LogError("Scene files cannot be read yet: " + file.string());
    return false;
}

}  // namespace eng
