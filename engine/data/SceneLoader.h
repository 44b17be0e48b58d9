#pragma once
// Scene and prefab files: trees of objects in JSON.
//
// An object:
//   { "name": "Sofa", "active": true, "layer": 0, "tag": "Untagged",
//     "transform": { "position": [x, y(, z)], "rotation": [ex, ey, ez], "scale": [x, y(, z)] or s },
//     "components": [ { "type": "SpriteRenderer", "sprite": "Rooms/Keting/sofa", "sortingOrder": 3 } ],
//     "children": [ objects... ] }
// UI objects give "rectTransform" instead of "transform":
//   { "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "anchoredPosition": [x, y],
//     "sizeDelta": [w, h], "rotation": ..., "scale": ... }
// Every key is optional; a missing one keeps the default (rotation in Euler degrees, a scale's z is 1
// unless given). A component entry names its registered type and sets any of its serialised fields;
// "enabled": false switches a behaviour off. Enums are written by member name, colours as
// [r, g, b(, a)], references to objects or components of the same file as "@path".
//
// References: "@Body/Head" is a path of names from the file's root object ("@." is the root itself).
// In a scene file, which has several roots, the first name is the root's ("@Canvas/Panel"). They are
// bound once the whole file is built, so they may point forwards.
//
// A prefab instance is an entry with "prefab" (a resource path). It copies the prefab and then
// applies, to the copy's root, whatever the entry sets: name, active, layer, tag, transform (only the
// parts given), components (added after the prefab's own), children (added after the prefab's own).
// "overrides" then changes objects and components inside the copy, each addressed by a path of names
// from the copy's root ("" or "." for the root):
//   { "prefab": "Food/Apple", "name": "Apple2", "transform": { "position": [1, 0.5] },
//     "overrides": [
//       { "path": "Body/Head", "type": "SpriteRenderer", "sortingOrder": 4 },   // fields of the first
//       { "path": "Body/Head", "type": "BoxCollider2D", "index": 1, "isTrigger": true },  // of the 2nd
//       { "path": "Hat", "active": false, "transform": { "scale": 2 } } ] }         // object keys
// An override with "type" sets fields of that object's component of the type ("index": which one,
// 0 first); one without "type" takes the object keys above. "@path" values in an override are paths
// of the file that holds the instance, like every other reference in it.
//
// A prefab file is one object. A scene file (assets/Scenes/<name>.json) is
//   { "name": "Keting", "roots": [ objects... ] }.
//
// Errors (unknown type, key or field, wrong type, unresolved reference, missing prefab) are logged
// with the file and the JSON path ("…/Keting.json: /roots/0/components/1/sortingOrder: expected a
// whole number") and the load goes on without the bad piece. In strict mode (tests) any error fails
// the whole load and nothing of it is built.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/FieldTable.h"

namespace eng {

class EngineScene;
class GameObject;

class SceneLoader {
public:
    static bool strict();
    static void set_strict(bool on);

    // The parsed file, or nullopt with a log line when it cannot be read or parsed.
    static std::optional<Json> ReadJsonFile(const std::filesystem::path& file);

    // Builds a prefab as a root of the current world's template scene, which never wakes. nullptr
    // when it cannot be read (in strict mode also on any error). A root without a name takes
    // defaultName (the file's name).
    static GameObject* LoadPrefabFile(const std::filesystem::path& file);
    static GameObject* BuildPrefab(const Json& doc, const std::string& fileLabel, const std::string& defaultName);

    // Builds a scene file's roots into a loaded scene (LoadSceneFile in SceneFile.h reads the file).
    // Nothing wakes until every object, field and reference of the file is in place; then the roots
    // wake in order. False when the document is not a scene (in strict mode also on any error, and
    // then nothing is built).
    static bool BuildScene(const Json& doc, const std::string& fileLabel, EngineScene& scene);
};

// Strict loading for the lifetime of a scope (tests).
class StrictLoading {
public:
    StrictLoading() : previous_(SceneLoader::strict()) { SceneLoader::set_strict(true); }
    ~StrictLoading() { SceneLoader::set_strict(previous_); }
    StrictLoading(const StrictLoading&) = delete;
    StrictLoading& operator=(const StrictLoading&) = delete;

private:
    bool previous_;
};

}  // namespace eng
