/*
 * Turns a typed asset request into a lookup in the current world's ResourceCache. The load calls
 * first run NormalizePath, then CurrentCache, and give an empty result if either refuses; the
 * second is skipped when the first fails, so one line is logged. The loader registry is separate
 * from the cache and is not tied to a world: the cache asks FindLoader for the entry of a type,
 * and text and prefabs are built in.
 */
#include "engine/data/Resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/ResourceCache.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TextAsset.h"

namespace eng {

namespace {

std::shared_ptr<TextAsset> LoadText(const AssetSource& source) {
    if (source.file.empty()) return nullptr;
    std::ifstream in(source.file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    // An empty file sets failbit on text, but str() still gives an empty string, so it counts as
    // an asset, not a miss.
    text << in.rdbuf();
    return std::make_shared<TextAsset>(source.file.stem().string(), text.str());
}

std::shared_ptr<GameObject> LoadPrefab(const AssetSource& source) {
    if (source.file.empty()) return nullptr;
    GameObject* root = SceneLoader::LoadPrefabFile(source.file);
    if (!root) return nullptr;
    // The world owns the template; dropping it from the cache destroys it unless it died already.
    return std::shared_ptr<GameObject>(root, [life = root->lifeToken()](GameObject* go) {
        // Runs when the last copy goes, so a ResourceRequest that still holds the result keeps the
        // template beyond Clear. The token is asked first, as go may point to a dead object.
        if (life->alive && World::HasCurrent()) World::Current().DestroyImmediate(go);
    });
}

}  // namespace

std::unordered_map<std::type_index, AssetLoaderEntry>& Resources::Loaders() {
    // The data layer's own types are there before any load asks.
    static std::unordered_map<std::type_index, AssetLoaderEntry> loaders{
        {typeid(TextAsset), MakeLoaderEntry<TextAsset>("TextAsset", {".json", ".csv", ".xml", ".txt"}, LoadText)},
        {typeid(GameObject), MakeLoaderEntry<GameObject>("prefab", {".json"}, LoadPrefab)},
    };
    return loaders;
}

void Resources::RegisterLoaderErased(std::type_index type, AssetLoaderEntry entry) {
    // Assets already cached, and known misses, stay as they are until the cache is cleared.
    Loaders()[type] = std::move(entry);
}

const AssetLoaderEntry* Resources::FindLoader(std::type_index type) {
    auto& loaders = Loaders();
    auto it = loaders.find(type);
    // The map does not move its entries, so the pointer stays valid; registering the type again
    // overwrites the entry it points to.
    return it == loaders.end() ? nullptr : &it->second;
}

std::filesystem::path Resources::root() {
    return (World::HasCurrent() ? World::Current().assetsDir() : WorldSettings{}.assetsDir) / "Resources";
}

namespace {

// The current world's cache; nullptr (logged) when no world runs.
ResourceCache* CurrentCache(std::string_view path) {
    if (World::HasCurrent()) return &ResourceCache::Of(World::Current());
    Debug::LogError("Resources: no world is running to load \"" + std::string(path) + "\"");
    return nullptr;
}

}  // namespace

std::optional<std::string> Resources::NormalizePath(std::string_view path) {
    const bool absolute = (!path.empty() && (path[0] == '/' || path[0] == '\\')) || (path.size() > 1 && path[1] == ':');
    std::string out;
    size_t start = 0;
    // A path read to its end leaves start past size(), while ".." breaks out with start still
    // inside; the test after the loop relies on this. Food//./Apple gives Food/Apple. An empty
    // path gives an empty string, which LoadAll takes as the whole root.
    while (!absolute && start <= path.size()) {
        // Both separators split, so Food\Apple and Food/Apple share one cache entry.
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "..") break;
        if (!segment.empty() && segment != ".") {
            if (!out.empty()) out += '/';
            out += segment;
        }
        start = end + 1;
    }
    if (absolute || start <= path.size()) {
        Debug::LogError("Resources: refused \"" + std::string(path) + "\": resource paths stay inside " +
                        root().string());
        return std::nullopt;
    }
    return out;
}

LoadedAsset Resources::LoadErased(std::type_index type, std::string_view path) {
    auto normal = NormalizePath(path);
    ResourceCache* cache = normal ? CurrentCache(path) : nullptr;
    return cache ? cache->Load(type, *normal) : LoadedAsset{};
}

std::shared_ptr<ResourceRequest> Resources::LoadAsyncErased(std::type_index type, std::string_view path) {
    auto normal = NormalizePath(path);
    ResourceCache* cache = normal ? CurrentCache(path) : nullptr;
    if (cache) return cache->Request(type, std::move(*normal));
    // Refused at once: the request is already done, with nothing.
    auto request = std::make_shared<ResourceRequest>(type, std::string(path));
    // completed is raised before the caller has the request, so the caller has to look at isDone.
    request->Complete({});
    return request;
}

std::vector<LoadedAsset> Resources::LoadAllErased(std::type_index type, std::string_view folder) {
    auto normal = NormalizePath(folder);
    ResourceCache* cache = normal ? CurrentCache(folder) : nullptr;
    return cache ? cache->LoadAll(type, *normal) : std::vector<LoadedAsset>{};
}

void Resources::UnloadAll() {
    if (!World::HasCurrent()) return;
    // GetModule rather than Of, so that no cache is added just to be emptied.
    if (auto* cache = World::Current().GetModule<ResourceCache>()) cache->Clear();
}

}  // namespace eng
