// Scene and prefab files, as the loader reads them from disk: a document with "roots" is a scene,
// anything else a prefab.
#include "engine/core/JsonText.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::World& world = fuzz::Game().world();
    std::string error;
    const std::optional<eng::Json> doc = eng::ParseJsonText(fuzz::Text(data, size), error);
    if (!doc) return 0;
    if (doc->is_object() && doc->contains("roots")) {
        eng::EngineScene* scene = world.CreateScene("Fuzzed");
        // Built, one frame played (every Start and Update of what it holds), unloaded.
        eng::SceneLoader::BuildScene(*doc, "fuzzed.json", *scene);
        world.Step();
        world.UnloadSceneAsync("Fuzzed");
        world.Step();
    } else if (eng::GameObject* prefab = eng::SceneLoader::BuildPrefab(*doc, "fuzzed.json", "Fuzzed")) {
        world.DestroyImmediate(prefab);
    }
    return 0;
}
