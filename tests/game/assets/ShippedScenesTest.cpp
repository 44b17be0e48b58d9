#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/data/SceneFile.h"
#include "engine/data/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"

// Every engine scene and packed scene object the game ships loads without a single error: no
// unknown type or field, no wrong value, no unresolved reference.
TEST(ShippedScenesTest, EverySceneFileLoadsStrictly) {
    eng::testing::Harness h;
    RegisterGameComponents();
    eng::StrictLoading strict;
    const std::filesystem::path scenes = std::filesystem::path(PLAYHOUSE_ASSETS_DIR) / "Scenes";
    if (!std::filesystem::exists(scenes)) GTEST_SKIP() << "no engine scenes yet";
    for (const auto& f : std::filesystem::directory_iterator(scenes)) {
        if (f.path().extension() != ".json") continue;
        eng::EngineScene* scene = h.world().CreateScene("check-" + f.path().stem().string());
        EXPECT_TRUE(eng::LoadSceneFile(*scene, f.path())) << f.path();
    }
    EXPECT_EQ(h.log().ErrorCount(), 0);
}

namespace {

// Tables, atlases and armatures are JSON too; an object tree is what names components or children,
// or the prefab it is an instance of.
bool LooksLikePrefab(const std::filesystem::path& file) {
    const auto doc = eng::SceneLoader::ReadJsonFile(file);
    return doc && doc->is_object() &&
           (doc->contains("components") || doc->contains("children") || doc->contains("prefab"));
}

}  // namespace

TEST(ShippedScenesTest, EveryPackedPrefabLoadsStrictly) {
    eng::testing::Harness h;
    RegisterGameComponents();
    eng::StrictLoading strict;
    const std::filesystem::path root = std::filesystem::path(PLAYHOUSE_ASSETS_DIR) / "Resources";
    int checked = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
        if (f.path().extension() != ".json" || !LooksLikePrefab(f.path())) continue;
        const auto doc = eng::SceneLoader::ReadJsonFile(f.path());
        const std::string label = std::filesystem::relative(f.path(), root).string();
        EXPECT_NE(eng::SceneLoader::BuildPrefab(*doc, label, f.path().stem().string()), nullptr) << label;
        ++checked;
    }
    EXPECT_EQ(h.log().ErrorCount(), 0);
    if (checked == 0) GTEST_SKIP() << "no packed prefabs yet";
}
