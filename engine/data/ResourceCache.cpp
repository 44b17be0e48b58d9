/*
 * Loads assets through the loader registered for their type and keeps the result, found or
 * missing, by type and path. Load answers from the cache or goes through Read, which finds the
 * file, runs the loader and turns a std::exception into a miss. LoadAll lists a folder and calls
 * Load for each path; Request only queues, and BeginFrame later runs the same Load. loading_ is a
 * stack of the loads under way, since a loader may ask for further assets.
 */
#include "engine/data/ResourceCache.h"

#include <algorithm>
#include <exception>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"

namespace eng {

ResourceCache& ResourceCache::Of(World& world) {
    if (auto* cache = world.GetModule<ResourceCache>()) return *cache;
    return *world.AddModule(std::make_unique<ResourceCache>(world.assetsDir() / "Resources"));
}

LoadedAsset ResourceCache::Load(std::type_index type, const std::string& path) {
    const AssetLoaderEntry* loader = Resources::FindLoader(type);
    if (!loader) {
        Debug::LogError("Resources: no loader is registered for the type asked for \"" + path + "\"");
        return {};
    }
    auto& byPath = cache_[type];
    if (auto it = byPath.find(path); it != byPath.end()) {
        // A template someone destroyed is read again; a known miss stays a miss.
        if (!it->second.asset || it->second.get()) return it->second;
    }
    // The cache is filled only after Read returns, so a prefab nested in itself misses there and
    // is caught here. This refusal is not cached; the outer load stores its own result.
    if (IsLoading(type, path)) {
        Debug::LogError("Resources: " + loader->typeName + " \"" + path + "\" contains itself");
        return {};
    }
    LoadedAsset asset = Read(type, *loader, path);
    // Indexed afresh, because a Clear run during Read would have destroyed the map byPath refers
    // to.
    cache_[type][path] = asset;
    return asset;
}

LoadedAsset ResourceCache::Read(std::type_index type, const AssetLoaderEntry& loader, const std::string& path) {
    loading_.emplace_back(type, path);
    LoadedAsset asset;
    try {
        asset = loader.load(AssetSource{path, FindFile(loader, path)});
    } catch (const std::exception& e) {
        // A loader's fault is one missing asset, not a failed frame.
        Debug::LogError("Resources: loading " + loader.typeName + " \"" + path + "\" failed: " + e.what());
    }
    loading_.pop_back();
    // After a caught exception asset is empty too, so the path is logged here as well and cached
    // as a miss.
    if (!asset) Debug::LogError("Resources: no " + loader.typeName + " at \"" + path + "\" in " + root_.string());
    return asset;
}

std::filesystem::path ResourceCache::FindFile(const AssetLoaderEntry& loader, const std::string& path) const {
    std::error_code ec;
    for (const std::string& ext : loader.extensions) {
        // The extension is appended, not replaced, so a dot in the name survives.
        std::filesystem::path file = root_ / (path + ext);
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

bool ResourceCache::IsLoading(std::type_index type, const std::string& path) const {
    return std::find(loading_.begin(), loading_.end(), std::make_pair(type, path)) != loading_.end();
}

std::shared_ptr<ResourceRequest> ResourceCache::Request(std::type_index type, std::string path) {
    auto request = std::make_shared<ResourceRequest>(type, std::move(path));
    pending_.push_back(request);
    return request;
}

std::vector<LoadedAsset> ResourceCache::LoadAll(std::type_index type, const std::string& folder) {
    const AssetLoaderEntry* loader = Resources::FindLoader(type);
    if (!loader) {
        Debug::LogError("Resources: no loader is registered for the type asked for in \"" + folder + "\"");
        return {};
    }
    const std::filesystem::path dir = folder.empty() ? root_ : root_ / folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        Debug::LogError("Resources: no folder \"" + folder + "\" in " + root_.string());
        return {};
    }
    // Several files may share a path (Apple.png, Apple.jpg): each path loads once.
    std::set<std::string> paths;
    // An error while stepping ends the walk; the paths found so far are still loaded.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::filesystem::path& file = it->path();
        const std::string ext = file.extension().string();
        if (std::find(loader->extensions.begin(), loader->extensions.end(), ext) == loader->extensions.end()) continue;
        // Relative to root_, not to dir, so the path is the key Load uses: Food/Apple.png gives
        // Food/Apple also when the folder is Food.
        std::filesystem::path relative = file.lexically_relative(root_);
        relative.replace_extension();
        paths.insert(relative.generic_string());
    }
    std::vector<LoadedAsset> out;
    for (const std::string& path : paths)
        if (LoadedAsset a = Load(type, path)) out.push_back(std::move(a));
    return out;
}

void ResourceCache::Clear() {
    // Moved out first: destroying a template may run hooks that load again.
    auto cache = std::move(cache_);
    // A moved-from map is valid but unspecified, so it is emptied before it is used again.
    cache_.clear();
    cache.clear();
}

void ResourceCache::BeginFrame() {
    if (pending_.empty()) return;
    // Requests made while these complete (from their listeners) wait for the next frame.
    std::vector<std::shared_ptr<ResourceRequest>> due;
    due.swap(pending_);
    // Load runs here and returns the finished asset, so a slow one holds up the frame.
    for (auto& request : due) request->Complete(Load(request->type(), request->path()));
}

void ResourceCache::Shutdown() {
    // Requests still waiting are dropped; their Complete is not called.
    pending_.clear();
    Clear();
}

}  // namespace eng
