/*
 * Turns parsed JSON documents into objects, with one TreeBuilder per document. A build keeps a
 * fixed order: create the tree where nothing wakes, resolve its references, check the error count
 * in strict mode, and only then hand over the result. Prefabs stay in the template scene, while
 * scene roots are built under an inactive holder that WakeRoots removes. The strict flag is shared
 * by all loads.
 */
#include "engine/data/SceneLoader.h"

#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/World.h"
#include "engine/data/TreeBuilder.h"

namespace eng {

namespace {

bool strictMode = false;

// Only a missing or non-list "roots" stops the load here. A bad "name" or an unknown key is logged
// and counted, which fails BuildScene later in strict mode but not otherwise.
bool CheckSceneDocument(const Json& doc, TreeBuilder& builder) {
    if (!doc.is_object() || !doc.contains("roots")) {
        builder.Error("a scene file is an object {\"name\": ..., \"roots\": [objects...]}");
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        builder.PushKey(it.key());
        if (it.key() == "name" && !it.value().is_string()) builder.Error("expected a string");
        if (it.key() == "roots" && !it.value().is_array()) builder.Error("expected a list");
        if (it.key() != "name" && it.key() != "roots") builder.Error("unknown key");
        builder.Pop();
    }
    return doc["roots"].is_array();
}

// The roots were built under a sleeping holder; they become the scene's roots and wake in order.
void WakeRoots(GameObject* holder) {
    std::vector<Ref<GameObject>> roots;
    std::vector<bool> active;
    // Walks a copy, because SetParent takes each child out of the holder's own list.
    for (Transform* t : std::vector<Transform*>(holder->transform()->children())) {
        GameObject* go = t->gameObject();
        roots.emplace_back(go);
        active.push_back(go->activeSelf());
        // Switched off before it leaves the inactive holder, since an active root would wake on
        // detaching, while its siblings are still inside. The recorded flag is restored below.
        go->SetActive(false);
        t->SetParent(nullptr, false);
    }
    World::Current().DestroyImmediate(holder);
    // A root's hooks may destroy a later root.
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i]) roots[i]->SetActive(active[i]);
}

}  // namespace

bool SceneLoader::strict() { return strictMode; }
void SceneLoader::set_strict(bool on) { strictMode = on; }

std::optional<Json> SceneLoader::ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators bypass the stream's state, so this catches a failed open; an empty file gets
    // through and is left to the parser.
    if (!in) {
        Debug::LogError(file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::string error;
    std::optional<Json> doc = ParseJsonText(text, error);
    if (!doc) Debug::LogError(file.string() + ": not valid JSON: " + error);
    return doc;
}

GameObject* SceneLoader::LoadPrefabFile(const std::filesystem::path& file) {
    auto doc = ReadJsonFile(file);
    return doc ? BuildPrefab(*doc, file.string(), file.stem().string()) : nullptr;
}

GameObject* SceneLoader::BuildPrefab(const Json& doc, const std::string& fileLabel, const std::string& defaultName) {
    World& world = World::Current();
    TreeBuilder builder(fileLabel);
    GameObject* root = builder.BuildObject(doc, nullptr, world.templateScene());
    if (!root) return nullptr;
    // Also applies when the document is itself a prefab instance: without a "name" it takes this
    // one, not the copied prefab's.
    if (!doc.contains("name")) root->set_name(defaultName);
    builder.ResolveReferences(*root->transform(), true);
    if (strict() && builder.errorCount() > 0) {
        world.DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

bool SceneLoader::BuildScene(const Json& doc, const std::string& fileLabel, EngineScene& scene) {
    TreeBuilder builder(fileLabel);
    if (!CheckSceneDocument(doc, builder)) return false;
    World& world = World::Current();
    GameObject* holder = world.CreateRootIn(&scene, "<loading>");
    holder->SetActive(false);
    const Json& roots = doc["roots"];
    builder.PushKey("roots");
    for (size_t i = 0; i < roots.size(); ++i) {
        builder.PushIndex(i);
        builder.BuildObject(roots[i], holder->transform(), nullptr);
        builder.Pop();
    }
    builder.Pop();
    builder.ResolveReferences(*holder->transform(), false);
    // Tested after ResolveReferences so that unresolved references count too.
    if (strict() && builder.errorCount() > 0) {
        world.DestroyImmediate(holder);
        return false;
    }
    WakeRoots(holder);
    return true;
}

}  // namespace eng
