#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/data/LoadedAsset.h"
#include "engine/data/ResourceRequest.h"

namespace eng {

class World;
struct AssetLoaderEntry;

// One world's loaded resources and pending asynchronous loads. Being a module of the world, it
// dies with it, and with it every cached asset. Resources reaches it through the current world.
class ResourceCache : public EngineModule {
public:
    explicit ResourceCache(std::filesystem::path root) : root_(std::move(root)) {}

    // The world's cache, added to the world on first use. Engine set-up adds it before the other
    // modules, so that a load made from inside another module's hook never adds a module.
    static ResourceCache& Of(World& world);

    const std::filesystem::path& root() const { return root_; }
    // path is already normalised.
    LoadedAsset Load(std::type_index type, const std::string& path);
    std::shared_ptr<ResourceRequest> Request(std::type_index type, std::string path);
    std::vector<LoadedAsset> LoadAll(std::type_index type, const std::string& folder);
    void Clear();

    void BeginFrame() override;
    void Shutdown() override;

private:
    LoadedAsset Read(std::type_index type, const AssetLoaderEntry& loader, const std::string& path);
    std::filesystem::path FindFile(const AssetLoaderEntry& loader, const std::string& path) const;
    bool IsLoading(std::type_index type, const std::string& path) const;

    std::filesystem::path root_;
    // A null asset records a path known to be missing, so it is logged once.
    std::unordered_map<std::type_index, std::unordered_map<std::string, LoadedAsset>> cache_;
    std::vector<std::shared_ptr<ResourceRequest>> pending_;
    // Loads under way, to refuse a prefab that nests itself.
    std::vector<std::pair<std::type_index, std::string>> loading_;
};

}  // namespace eng
