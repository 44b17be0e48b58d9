#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/LoadedAsset.h"
#include "engine/data/ResourceRequest.h"

namespace eng {

class GameObject;

// What a loader is handed for one asset.
struct AssetSource {
    // The resource path without extension, as asked for ("Food/Apple").
    std::string path;
    // The first existing file with one of the loader's extensions (in the order they were given);
    // empty when none exists, so a loader may make a stand-in (a placeholder, a silent clip).
    std::filesystem::path file;
};

// Makes an asset of type T, or returns nullptr when there is none (Resources then logs it).
template <class T>
using AssetLoader = std::function<std::shared_ptr<T>(const AssetSource& source)>;

// A loader with its type erased, as the registry keeps it.
struct AssetLoaderEntry {
    std::string typeName;
    std::vector<std::string> extensions;  // with the dot: ".png"
    std::function<LoadedAsset(const AssetSource&)> load;
};

// Assets by path without extension under <assetsDir>/Resources/, cached per world: the cache dies
// with the world, so a new world never sees the last one's templates.
//
//   GameObject* apple = Resources::Load<GameObject>("Food/Apple");   // a prefab template
//   TextAsset* table = Resources::Load<TextAsset>("Tables/ClothesData");
//   auto request = Resources::LoadAsync<GameObject>("Food/Apple");  // co_await-able like a scene load
//
// Built in: TextAsset (.json .csv .xml .txt) and GameObject (prefab .json: a template built once in
// World::templateScene(), which never wakes; Instantiate copies it). Other modules plug in their
// types with RegisterLoader, e.g. from their registration list:
//
//   Resources::RegisterLoader<Sprite>("Sprite", {".png", ".jpg"}, [](const AssetSource& s) { ... });
//
// Paths resolve only inside the resources root: a ".." segment or an absolute path is refused with
// a log line. A missing asset is logged once and then remembered as missing for this world.
class Resources {
public:
    // The asset, or nullptr. Valid while the current world lives (templates: until destroyed).
    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(LoadErased(typeid(T), path).get());
    }
    // The same cached asset, shared; for assets the world does not own (not GameObject).
    template <class T>
    static std::shared_ptr<T> LoadShared(std::string_view path) {
        static_assert(!std::is_base_of_v<Object, T>, "engine objects belong to the world; use Load");
        LoadedAsset a = LoadErased(typeid(T), path);
        return std::static_pointer_cast<T>(a.asset);
    }
    // Loads at the start of the next frame; the request's asset<T>() holds the result.
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsyncErased(typeid(T), path);
    }
    // Every asset of type T under a folder (and its subfolders), ordered by path.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (const LoadedAsset& a : LoadAllErased(typeid(T), folder))
            if (void* p = a.get()) out.push_back(static_cast<T*>(p));
        return out;
    }

    // Registers (or replaces) the loader of a type. Safe to call again for every new world.
    template <class T>
    static void RegisterLoader(std::string typeName, std::vector<std::string> extensions, AssetLoader<T> load) {
        RegisterLoaderErased(typeid(T),
                             MakeLoaderEntry<T>(std::move(typeName), std::move(extensions), std::move(load)));
    }
    static const AssetLoaderEntry* FindLoader(std::type_index type);

    // <assetsDir>/Resources of the current world.
    static std::filesystem::path root();
    // The path with "." and empty segments dropped; nullopt (logged) for ".." or an absolute path.
    static std::optional<std::string> NormalizePath(std::string_view path);
    // Drops the current world's cache (destroying its templates); the next load reads the files again.
    static void UnloadAll();

    static LoadedAsset LoadErased(std::type_index type, std::string_view path);
    static std::shared_ptr<ResourceRequest> LoadAsyncErased(std::type_index type, std::string_view path);
    static std::vector<LoadedAsset> LoadAllErased(std::type_index type, std::string_view folder);

private:
    template <class T>
    static AssetLoaderEntry MakeLoaderEntry(std::string typeName, std::vector<std::string> extensions,
                                            AssetLoader<T> load) {
        AssetLoaderEntry entry{std::move(typeName), std::move(extensions), nullptr};
        entry.load = [load = std::move(load)](const AssetSource& source) {
            std::shared_ptr<T> asset = load(source);
            LoadedAsset out{asset, nullptr};
            if constexpr (std::is_base_of_v<Object, T>)
                if (asset) out.life = asset->lifeToken();
            return out;
        };
        return entry;
    }
    static std::unordered_map<std::type_index, AssetLoaderEntry>& Loaders();
    static void RegisterLoaderErased(std::type_index type, AssetLoaderEntry entry);
};

}  // namespace eng
