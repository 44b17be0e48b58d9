/*
 * Checks how assets are found by path, cached and shared, and what a caller gets when that fails,
 * such as null and a log entry instead of an exception. The fixture's world and log serve most
 * tests, and the expected names and texts depend on files in the fixtures folder. Synchronous and
 * asynchronous loads of a prefab give the same cached object, the asynchronous request completing
 * during world.Step(). Loaders registered for new types are reached through the same Load calls as
 * the engine's own asset types.
 */
#include <stdexcept>

#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "engine/time/Routine.h"
#include "tests/engine/data/DataFixture.h"

namespace datatest {
namespace {

using eng::GameObject;
using eng::Resources;
using eng::TextAsset;

TEST_F(DataTest, TextAssetsLoadByPathWithoutExtension) {
    struct Case {
        const char* path;
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"Text/table", "table", "name,size\napple,3\n"},
        {"Text/layout", "layout", "<root><item/></root>\n"},
        {"Text/note", "note", "hello\n"},
        {"Text/data", "data", "{\"a\": 1}\n"},
        {"Text/Sub/deep", "deep", "中文 text\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TextAsset* text = Resources::Load<TextAsset>(c.path);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->name(), c.name);
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(Resources::Load<TextAsset>(c.path), text) << "cached";
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(DataTest, AMissingAssetIsLoggedOnceAndIsNull) {
    EXPECT_EQ(Resources::Load<TextAsset>("Text/none"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Text/none"), nullptr);
    // Both calls miss, but the failure is reported just once, so code that retries does not flood
    // the log.
    EXPECT_EQ(log.Count("no TextAsset at \"Text/none\""), 1);
}

TEST_F(DataTest, LoadAllTakesEveryAssetOfTheTypeUnderAFolder) {
    std::vector<std::string> names;
    for (TextAsset* t : Resources::LoadAll<TextAsset>("Text")) names.push_back(t->name());
    // The order fits a byte-wise sort of the paths: "Text/Sub/deep" precedes "Text/data" because
    // capital S sorts before small d.
    EXPECT_EQ(names, (std::vector<std::string>{"deep", "data", "layout", "note", "table"}));
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("NoSuchFolder").empty());
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "no folder \"NoSuchFolder\""));
}

TEST_F(DataTest, PathsStayInsideTheResourcesFolder) {
    // Each of these would reach tests/fixtures/data/Scenes/Sample.json, or outside the fixtures.
    const char* refused[] = {"../Scenes/Sample", "Text/../../Scenes/Sample", "..\\Scenes\\Sample", "..",
                             "/etc/hostname",    "\\etc\\hostname",          "C:/Windows/win"};
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        // Without this, an entry from an earlier path could satisfy the check for "refused".
        log.Clear();
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr);
        EXPECT_TRUE(log.Contains(eng::LogType::Error, "refused"));
        EXPECT_TRUE(Resources::LoadAll<TextAsset>(path).empty());
        // A refused path has nothing to wait for: its request is done at once, without a Step.
        EXPECT_TRUE(Resources::LoadAsync<TextAsset>(path)->isDone);
    }
    EXPECT_EQ(Resources::NormalizePath("./Text//note/"), "Text/note");
    // Both spellings normalise to one path and so give the same cached object.
    EXPECT_EQ(Resources::Load<TextAsset>("./Text//note"), Resources::Load<TextAsset>("Text/note"));
}

TEST_F(DataTest, PrefabTemplatesAreCachedAndReloadedOnceDestroyed) {
    GameObject* toy = Resources::Load<GameObject>("Test/Toy");
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->name(), "Toy");
    // Templates live in a scene of their own and are inactive in the hierarchy, so Awake has not
    // run on them.
    EXPECT_EQ(toy->scene(), world.templateScene());
    EXPECT_FALSE(toy->activeInHierarchy());
    EXPECT_EQ(toy->GetComponent<Probe>()->awakes, 0);
    EXPECT_EQ(Resources::Load<GameObject>("Test/Toy"), toy);

    eng::Ref<GameObject> old(toy);
    eng::DestroyImmediate(toy);
    // The object cached for this path has been destroyed; the load must notice that and build a
    // new one.
    GameObject* again = Resources::Load<GameObject>("Test/Toy");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsAlive());

    eng::Ref<GameObject> current(again);
    Resources::UnloadAll();
    EXPECT_FALSE(current) << "dropping the cache destroys its templates";
}

TEST_F(DataTest, AnInactivePrefabGivesInactiveCopies) {
    GameObject* copy = eng::Instantiate(Resources::Load<GameObject>("Test/Sleeper"));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Probe>()->awakes, 0);
    copy->SetActive(true);
    // Awake waits for the first activation, and the prefab's count of 5 is already in place by
    // then.
    EXPECT_EQ(copy->GetComponent<Probe>()->awakes, 1);
    EXPECT_EQ(copy->GetComponent<Probe>()->countAtAwake, 5);
}

// Uses no fixture because it needs two worlds in turn, so it registers the components itself. The
// inner block destroys the first world; a template kept in the cache past that would belong to a
// scene that no longer exists.
TEST(ResourcesWorldTest, ANewWorldDoesNotSeeTheLastWorldsCache) {
    eng::ComponentRegistry::Instance().Register<Probe>("Probe");
    eng::ComponentRegistry::Instance().Register<Tally>("Tally");
    eng::WorldSettings settings;
    settings.assetsDir = std::string(PLAYHOUSE_FIXTURES_DIR) + "/data";
    eng::Ref<GameObject> first;
    {
        eng::World world(settings);
        first.Reset(Resources::Load<GameObject>("Test/Toy"));
        ASSERT_TRUE(first);
    }
    EXPECT_FALSE(first);
    eng::World world(settings);
    GameObject* second = Resources::Load<GameObject>("Test/Toy");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->scene(), world.templateScene());
    EXPECT_NE(eng::Instantiate(second), nullptr);
}

TEST_F(DataTest, AsyncLoadsCompleteOnTheNextFrame) {
    auto request = Resources::LoadAsync<GameObject>("Test/Toy");
    auto missing = Resources::LoadAsync<TextAsset>("Text/none");
    int completions = 0;
    request->completed.Add([&] { ++completions; });
    EXPECT_FALSE(request->isDone);
    EXPECT_EQ(request->asset<GameObject>(), nullptr);

    world.Step();
    EXPECT_TRUE(request->isDone);
    EXPECT_FLOAT_EQ(request->progress, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->asset<GameObject>(), Resources::Load<GameObject>("Test/Toy"));
    EXPECT_EQ(request->asset<TextAsset>(), nullptr) << "asked as another type";
    EXPECT_TRUE(missing->isDone);
    // A failed load completes too, so a routine awaiting it is not left hanging.
    EXPECT_EQ(missing->asset<TextAsset>(), nullptr);

    // The request has the shape of a scene load, so code awaiting either takes it.
    std::shared_ptr<eng::AsyncOperation> op = Resources::LoadAsync<TextAsset>("Text/note");
    world.Step();
    EXPECT_TRUE(op->isDone);
}

// Awaits a prefab, then places a copy of it.
class Spawner : public eng::MonoBehaviour {
public:
    eng::Ref<GameObject> spawned;
    eng::Routine SpawnToy() {
        auto request = Resources::LoadAsync<GameObject>("Test/Toy");
        // The routine stops here until the load is done; asset() is null before that, and there
        // would be nothing to copy. The request lives in the coroutine's frame, so it outlasts the
        // pause.
        co_await request;
        spawned.Reset(eng::Instantiate(request->asset<GameObject>()));
    }
};

TEST_F(DataTest, ARoutineAwaitsAnAsyncLoad) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    spawner->StartCoroutine(spawner->SpawnToy());
    EXPECT_FALSE(spawner->spawned);
    world.Step();
    ASSERT_TRUE(spawner->spawned);
    EXPECT_EQ(spawner->spawned->name(), "Toy(Clone)");
}

// Another module's asset type, plugged in without the data layer knowing it.
struct Blob {
    std::string bytes;
    bool standIn = false;
};

TEST_F(DataTest, OtherModulesPlugInLoadersForTheirTypes) {
    // The loader also runs when no file matches, with an empty source.file; it can then supply a
    // fallback object, as here, instead of null.
    Resources::RegisterLoader<Blob>("Blob", {".bin", ".blob"}, [](const eng::AssetSource& source) {
        auto blob = std::make_shared<Blob>();
        if (source.file.empty()) {
            blob->standIn = true;
            return blob;
        }
        blob->bytes = source.file.filename().string();
        return blob;
    });
    Blob* a = Resources::Load<Blob>("Blobs/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->bytes, "a.blob");
    EXPECT_EQ(Resources::LoadShared<Blob>("Blobs/a").get(), a);
    EXPECT_TRUE(Resources::Load<Blob>("Blobs/missing")->standIn);
    // The fallback made for "Blobs/missing" is not counted, just the file a.blob.
    EXPECT_EQ(Resources::LoadAll<Blob>("Blobs").size(), 1u);
    EXPECT_EQ(Resources::Load<TextAsset>("Blobs/a"), nullptr) << "not a text extension";

    struct Unregistered {};
    EXPECT_EQ(Resources::Load<Unregistered>("Blobs/a"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "no loader is registered"));

    struct Fragile {};
    // The return type is spelled out because a body that only throws would be deduced as void. The
    // exception stops at Load, which logs its text and returns null.
    Resources::RegisterLoader<Fragile>("Fragile", {".blob"}, [](const eng::AssetSource&) -> std::shared_ptr<Fragile> {
        throw std::runtime_error("bad header");
    });
    EXPECT_EQ(Resources::Load<Fragile>("Blobs/a"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "loading Fragile \"Blobs/a\" failed: bad header"));
}

}  // namespace
}  // namespace datatest
