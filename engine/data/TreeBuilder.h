#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldTable.h"

namespace eng {

class Component;
class EngineScene;
class GameObject;
class RectTransform;
class Transform;
class TypeInfo;

// Builds the objects of one file (the format in SceneLoader.h) under a parent that is not awake,
// so nothing wakes before its fields and references are set. Counts and logs errors with the file
// and the JSON path.
class TreeBuilder : public FieldReadContext {
public:
    // Levels of children below a file's root; the game's deepest scene has 6.
    static constexpr int kMaxObjectDepth = 32;

    explicit TreeBuilder(std::string file) : file_(std::move(file)) {}

    // Builds one entry (an object or a prefab instance) as the last child of parent, or as a root
    // of scene when parent is null. nullptr when the entry makes no object (the error is logged).
    GameObject* BuildObject(const Json& entry, Transform* parent, EngineScene* scene);
    // Binds every "@path" read so far, then runs what waited for them. Paths start below base; "." names base itself
    // when baseIsFileRoot (a prefab's root), and nothing in a scene file.
    void ResolveReferences(Transform& base, bool baseIsFileRoot);

    int errorCount() const { return errors_; }
    void Error(std::string_view message) override;
    void DeferReference(std::string_view path, std::function<void(GameObject*)> bind) override;
    void AfterReferences(std::function<void()> fn) override { afterReferences_.push_back(std::move(fn)); }
    // The object whose components are being read (calls in data name it when they fail).
    const std::string& objectName() const { return objectName_; }

private:
    enum class EntryKind { Object, Instance, Override };
    struct Deferred {
        std::string path;
        std::string where;
        std::function<void(GameObject*)> bind;
    };

    GameObject* MakeInstance(const Json& entry, Transform* parent, EngineScene* scene);
    void CheckKeys(const Json& entry, EntryKind kind);
    void ReadObject(const Json& entry, GameObject& go, EntryKind kind);
    void ReadLayer(const Json& value, GameObject& go);
    void ReadTransform(const Json& value, Transform& t);
    void ReadRectTransform(const Json& value, RectTransform& t);
    void ReadComponents(const Json& list, GameObject& go);
    // Every key of entry but the skipped ones is a field of the component.
    void ReadFields(const Json& entry, Component& c, const TypeInfo& info,
                    std::initializer_list<std::string_view> skip);
    void ReadField(Component& c, const TypeInfo& info, const std::string& key, const Json& value);
    // The component, or nullptr (logged) when making it failed.
    Component* Attach(GameObject& go, const TypeInfo& info);
    void ReadChildren(const Json& list, GameObject& go);
    void ReadOverrides(const Json& list, GameObject& instance);
    void ReadOverride(const Json& entry, GameObject& instance);
    Component* FindComponent(GameObject& go, const std::string& type, int index);
    template <class Fn>
    void At(std::string_view key, Fn&& fn) {
        PushKey(key);
        fn();
        Pop();
    }

    std::string file_;
    int errors_ = 0;
    int depth_ = 0;
    std::string objectName_;  // the object whose components are being read
    std::vector<Deferred> deferred_;
    std::vector<std::function<void()>> afterReferences_;
};

}  // namespace eng
