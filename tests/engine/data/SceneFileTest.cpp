/*
 * Follows scene descriptions into live objects, from good files to broken and oversized ones.
 * LoadSceneFile takes a file and BuildScene takes parsed JSON, and both put root objects into a
 * given scene, with references bound before anything wakes. In lenient mode a bad piece is logged
 * and the rest is built; in strict mode an error leaves the scene empty and the call returns
 * false. Text that is not valid JSON builds nothing in either mode.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/RectTransform.h"
#include "engine/data/SceneFile.h"
#include "engine/data/TreeBuilder.h"
#include "tests/engine/data/DataFixture.h"

namespace datatest {
namespace {

using eng::GameObject;

// Keeps the scene's order, so comparing the result checks the order of the roots as well as their
// names.
std::vector<std::string> RootNames(const eng::EngineScene& scene) {
    std::vector<std::string> out;
    for (eng::Transform* t : scene.rootTransforms()) out.push_back(t->gameObject()->name());
    return out;
}

TEST_F(DataTest, ASceneFileBuildsItsRootsIntoTheLoadedScene) {
    // One error in the file would now fail the load instead of costing only the bad piece.
    eng::StrictLoading strict;
    world.LoadScene("Sample");
    world.Step();
    ASSERT_TRUE(world.IsSceneLoaded("Sample"));
    EXPECT_EQ(log.ErrorCount(), 0);
    eng::EngineScene* scene = world.GetScene("Sample");
    EXPECT_EQ(world.activeScene(), scene);
    EXPECT_EQ(RootNames(*scene), (std::vector<std::string>{"Front", "Toy", "Canvas", "Back"}));

    // The first name of a path is the root's; the reference points forwards, and it is bound
    // before anything in the file wakes.
    auto* front = GameObject::Find("Front")->GetComponent<Probe>();
    EXPECT_EQ(front->target.get(), GameObject::Find("Back/Spot"));
    EXPECT_EQ(front->awakes, 1);
    EXPECT_EQ(front->countAtAwake, 3);
    EXPECT_TRUE(front->targetAtAwake);

    GameObject* toy = GameObject::Find("Toy");
    EXPECT_EQ(toy->transform()->position(), eng::Vector3(4, 0, 0));
    EXPECT_EQ(toy->GetComponent<Probe>()->target.get(), GameObject::Find("Toy/Body/Head"));
    EXPECT_EQ(GameObject::Find("Canvas/Panel")->rectTransform()->rect().size(), eng::Vector2(180, 90));
}

TEST_F(DataTest, ABadSceneFileIsLoggedWithItsName) {
    struct Case {
        const char* scene;
        const char* message;
        bool builds;  // when not strict
    };
    // Broken has its fault in a field of the second root, so both roots survive a lenient load;
    // the other three give nothing to build from.
    const Case cases[] = {
        {"Broken", "Broken.json: /roots/1/components/0/count: expected a number", true},
        {"Malformed", "Malformed.json: not valid JSON", false},
        {"NotAScene", "NotAScene.json: /: a scene file is an object", false},
        {"Absent", "Absent.json: cannot be read", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        for (bool strict : {false, true}) {
            eng::SceneLoader::set_strict(strict);
            log.Clear();
            eng::EngineScene* scene = world.CreateScene(std::string(c.scene) + (strict ? " strict" : ""));
            const std::string file = std::string(PLAYHOUSE_FIXTURES_DIR) + "/data/Scenes/" + c.scene + ".json";
            EXPECT_EQ(eng::LoadSceneFile(*scene, file), c.builds && !strict);
            // The setting is static and would carry over into later loads, so it is put back
            // before the checks.
            eng::SceneLoader::set_strict(false);
            EXPECT_TRUE(log.Contains(eng::LogType::Error, c.message));
            EXPECT_EQ(scene->rootCount(), c.builds && !strict ? 2 : 0);
        }
    }
}

TEST_F(DataTest, AHookMayDestroyALaterRootWhileTheSceneWakes) {
    struct Killer : eng::MonoBehaviour {
        eng::Ref<GameObject> victim;
        // B is destroyed while A wakes, before B's own turn, so the code that wakes the roots must
        // cope with one vanishing.
        void Awake() override { eng::DestroyImmediate(victim.get()); }
        static void Reflect(eng::FieldTable<Killer>& t) { t.Field("victim", &Killer::victim); }
    };
    eng::ComponentRegistry::Instance().Register<Killer>("Killer");
    eng::EngineScene* scene = world.CreateScene("Inline");
    EXPECT_TRUE(eng::SceneLoader::BuildScene(eng::Json::parse(R"json({ "roots": [
        { "name": "A", "components": [ { "type": "Killer", "victim": "@B" } ] },
        { "name": "B", "components": [ { "type": "Probe" } ] }, { "name": "C" } ] })json"),
                                             "inline.json", *scene));
    EXPECT_EQ(RootNames(*scene), (std::vector<std::string>{"A", "C"}));
}

// Objects each the only child of the one before: {"name": "0", "children": [{"name": "1", ...}]}.
std::string Chain(int levels) {
    // Each opening part gets its closing part, so the text stays valid JSON at any depth. Chain(1)
    // gives {"name": "0", "children": [{"name": "leaf"}]}, one object more than levels.
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "{\"name\": \"" + std::to_string(i) + "\", \"children\": [";
        close += "]}";
    }
    return open + "{\"name\": \"leaf\"}" + close;
}

TEST_F(DataTest, HostileSceneFilesAreRefusedWithTheirNameAndNeverCrash) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // Each of these spoils the whole file, unlike in a leniently parsed record, where 1e400 or a
    // lone surrogate costs one value. An object in a Chain adds two levels, itself and its
    // children list, so Chain(10000) is far past the limit of 128.
    const Case cases[] = {
        {"OutOfRange", R"({"roots": [{"name": "A", "transform": {"position": [1e400, 0]}}]})",
         "OutOfRange.json: not valid JSON"},
        {"DeepValues",
         "{\"roots\": [{\"name\": \"A\", \"tag\": " + std::string(10000, '[') + std::string(10000, ']') + "}]}",
         "DeepValues.json: not valid JSON: values are nested deeper than 128 levels"},
        {"DeepObjects", "{\"roots\": [" + Chain(10000) + "]}", "DeepObjects.json: not valid JSON"},
        {"BadEscape", R"({"roots": [{"name": "\ud800"}]})", "BadEscape.json: not valid JSON"},
    };
    // The process id keeps test runs that share the temporary folder from overwriting each other's
    // files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hostile-scenes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / (std::string(c.name) + ".json");
        // The unnamed stream is closed at the end of this statement, so the text is written out
        // before LoadSceneFile opens the file.
        std::ofstream(file) << c.text;
        log.Clear();
        eng::EngineScene* scene = world.CreateScene(c.name);
        EXPECT_FALSE(eng::LoadSceneFile(*scene, file));
        EXPECT_TRUE(log.Contains(eng::LogType::Error, c.message));
        EXPECT_EQ(scene->rootCount(), 0);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(DataTest, ObjectsNestedPastTheLimitAreLeftOutWithAClearError) {
    eng::EngineScene* scene = world.CreateScene("Deep");
    // 32 + 8 = 40 levels, so the chain holds 41 objects.
    const int levels = eng::TreeBuilder::kMaxObjectDepth + 8;
    const eng::Json doc = eng::Json::parse("{\"roots\": [" + Chain(levels) + "]}");
    EXPECT_TRUE(eng::SceneLoader::BuildScene(doc, "deep.json", *scene));
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "deep.json: "));
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "objects are nested deeper than 32 levels"));
    // Everything down to the limit is built.
    eng::Transform* t = scene->rootTransforms().front();
    int depth = 0;
    for (; t->childCount() > 0; t = t->GetChild(0)) ++depth;
    // The root is depth 0, so a limit of 32 leaves 33 objects in the line and drops the rest.
    EXPECT_EQ(depth, eng::TreeBuilder::kMaxObjectDepth);

    eng::StrictLoading strict;
    EXPECT_FALSE(eng::SceneLoader::BuildScene(doc, "deep.json", *world.CreateScene("Deep strict")));
}

TEST_F(DataTest, AUniformScaleOutsideFloatRangeIsAFieldError) {
    eng::GameObject* go = Prefab(R"({"name": "Big", "transform": {"scale": 1e300}})");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "mem.json: /transform/scale: "));
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "out of range for a float"));
    // The refused number leaves the default scale on all three axes.
    EXPECT_EQ(go->transform()->localScale(), eng::Vector3(1, 1, 1));
}

}  // namespace
}  // namespace datatest
