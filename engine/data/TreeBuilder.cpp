/*
 * Walks JSON entries and builds the objects they describe, recursing from BuildObject through
 * ReadObject and ReadChildren back to BuildObject. An entry with a prefab is cloned first, then
 * read much like a plain one, with its overrides last. References to other objects are queued with
 * their JSON path, and ResolveReferences binds them once the whole tree exists. The methods share
 * one path stack: a key or index is pushed before its value is read and popped afterwards, so
 * Error can tell where it is. Errors are counted and reading goes on; the caller decides what the
 * count means.
 */
#include "engine/data/TreeBuilder.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/data/Clone.h"
#include "engine/data/Resources.h"

namespace eng {

namespace {

// The keys every kind of entry may have. CheckKeys accepts whatever stands here, so a key added
// without a matching read in ReadObject would be ignored without an error.
constexpr std::string_view kObjectKeys[] = {"name",      "active",        "layer",      "tag",
                                            "transform", "rectTransform", "components", "children"};

bool Contains(std::initializer_list<std::string_view> list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// "prefab" and "overrides" pass only for an instance and "path" only for an override, so an
// override cannot swap in another prefab.
bool IsKeyOf(std::string_view key, bool instance, bool override) {
    return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys) ||
           (instance && (key == "prefab" || key == "overrides")) || (override && key == "path");
}

// A scale is one number (uniform) or two or three; z stays 1 unless given.
bool ReadScale(Vector3& out, const Json& v, FieldReadContext& ctx) {
    // A single number scales z as well: 2 gives (2, 2, 2), while [2, 3] gives (2, 3, 1) with z
    // left from these defaults. On failure out is not written, and the callers then leave the old
    // scale.
    float f[3] = {1, 1, 1};
    if (v.is_number()) {
        if (!detail::ReadFloats(f, 1, 1, v, ctx)) return false;
        f[1] = f[2] = f[0];
    } else if (!detail::ReadFloats(f, 2, 3, v, ctx)) {
        return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

}  // namespace

// The message takes the path as it stands now, so call this before the key or index at fault is
// popped.
void TreeBuilder::Error(std::string_view message) {
    ++errors_;
    Debug::LogError(file_ + ": " + JsonPath() + ": " + std::string(message));
}

// The JSON path is saved as text because the stack will have unwound by the time ResolveReferences
// reports a failure.
void TreeBuilder::DeferReference(std::string_view path, std::function<void(GameObject*)> bind) {
    deferred_.push_back({std::string(path), JsonPath(), std::move(bind)});
}

GameObject* TreeBuilder::BuildObject(const Json& entry, Transform* parent, EngineScene* scene) {
    if (!entry.is_object()) {
        Error("expected an object");
        return nullptr;
    }
    if (entry.contains("prefab")) return MakeInstance(entry, parent, scene);
    std::string name = "GameObject";
    // Read ahead of the other keys because creation needs it; ReadObject skips the name for this
    // kind. If the value is not a string, the error is logged and the object is still made.
    if (auto it = entry.find("name"); it != entry.end())
        At("name", [&] { FieldCodec<std::string>::Read(name, *it, *this); });
    // The kind of transform is fixed at creation, so the mere presence of the key decides it, even
    // when its value turns out to be bad.
    const bool rect = entry.contains("rectTransform");
    World& world = World::Current();
    GameObject* go = parent ? world.CreateGameObject(name, parent, rect) : world.CreateRootIn(scene, name, rect);
    ReadObject(entry, *go, EntryKind::Object);
    return go;
}

// Without a usable prefab the whole entry is dropped, including any children and components it
// adds, because ReadObject is never reached.
GameObject* TreeBuilder::MakeInstance(const Json& entry, Transform* parent, EngineScene* scene) {
    std::string path;
    bool ok = false;
    At("prefab", [&] { ok = FieldCodec<std::string>::Read(path, entry["prefab"], *this); });
    if (!ok) return nullptr;
    GameObject* prefab = Resources::Load<GameObject>(path);
    if (!prefab) {
        At("prefab", [&] { Error("missing prefab \"" + path + "\""); });
        return nullptr;
    }
    GameObject* go = parent ? CloneHierarchy(*prefab, parent) : CloneHierarchy(*prefab, scene);
    ReadObject(entry, *go, EntryKind::Instance);
    return go;
}

// Only reports. ReadObject looks keys up by name, so an unknown one has no further effect and the
// rest of the entry is still applied.
void TreeBuilder::CheckKeys(const Json& entry, EntryKind kind) {
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!IsKeyOf(it.key(), kind == EntryKind::Instance, kind == EntryKind::Override))
            At(it.key(), [&] { Error("unknown key"); });
    if (entry.contains("transform") && entry.contains("rectTransform"))
        Error("an object has a transform or a rectTransform, not both");
}

// Applies the keys in the order written here, whatever their order in the file. Overrides come
// last, so their paths and indices can also reach the components and children this same entry has
// added.
void TreeBuilder::ReadObject(const Json& entry, GameObject& go, EntryKind kind) {
    CheckKeys(entry, kind);
    // A missing key does nothing, which leaves a new object its default and a clone the value from
    // its prefab.
    auto key = [&](const char* k, auto&& read) {
        if (auto it = entry.find(k); it != entry.end()) At(k, [&] { read(*it); });
    };
    if (kind != EntryKind::Object)
        key("name", [&](const Json& v) {
            std::string name;
            if (FieldCodec<std::string>::Read(name, v, *this)) go.set_name(name);
        });
    key("active", [&](const Json& v) {
        bool active = true;
        if (FieldCodec<bool>::Read(active, v, *this)) go.SetActive(active);
    });
    key("layer", [&](const Json& v) { ReadLayer(v, go); });
    key("tag", [&](const Json& v) { FieldCodec<std::string>::Read(go.tag, v, *this); });
    key("transform", [&](const Json& v) { ReadTransform(v, *go.transform()); });
    key("rectTransform", [&](const Json& v) {
        // Can be null for an instance or an override, whose object already exists with a plain
        // transform; the key cannot convert it.
        if (RectTransform* rt = go.rectTransform())
            ReadRectTransform(v, *rt);
        else
            Error("this object has a plain transform");
    });
    key("components", [&](const Json& v) { ReadComponents(v, go); });
    key("children", [&](const Json& v) { ReadChildren(v, go); });
    if (kind == EntryKind::Instance) key("overrides", [&](const Json& v) { ReadOverrides(v, go); });
}

void TreeBuilder::ReadLayer(const Json& value, GameObject& go) {
    int layer = 0;
    if (!FieldCodec<int>::Read(layer, value, *this)) return;
    // Both ends are allowed: 31 is set, while 32 is logged and the object keeps the layer it had.
    if (layer < 0 || layer > 31) {
        Error("a layer is 0 to 31");
        return;
    }
    go.layer = layer;
}

void TreeBuilder::ReadTransform(const Json& value, Transform& t) {
    if (!value.is_object()) {
        Error("expected an object");
        return;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        At(it.key(), [&] {
            const Json& v = it.value();
            // Each part is set only after a successful read, so a bad position does not stop the
            // rotation or scale from being applied.
            if (Vector3 p; it.key() == "position") {
                if (FieldCodec<Vector3>::Read(p, v, *this)) t.set_localPosition(p);
            } else if (Quaternion q; it.key() == "rotation") {
                if (FieldCodec<Quaternion>::Read(q, v, *this)) t.set_localRotation(q);
            } else if (Vector3 s; it.key() == "scale") {
                if (ReadScale(s, v, *this)) t.set_localScale(s);
            } else {
                Error("unknown key");
            }
        });
    }
}

void TreeBuilder::ReadRectTransform(const Json& value, RectTransform& t) {
    if (!value.is_object()) {
        Error("expected an object");
        return;
    }
    using Setter = void (RectTransform::*)(const Vector2&);
    // Pairs each two-number key with its setter so that all of them share one read below.
    static const std::pair<std::string_view, Setter> kVectors[] = {
        {"anchorMin", &RectTransform::set_anchorMin}, {"anchorMax", &RectTransform::set_anchorMax},
        {"pivot", &RectTransform::set_pivot},         {"anchoredPosition", &RectTransform::set_anchoredPosition},
        {"sizeDelta", &RectTransform::set_sizeDelta},
    };
    for (auto it = value.begin(); it != value.end(); ++it) {
        At(it.key(), [&] {
            const Json& v = it.value();
            for (const auto& [name, set] : kVectors) {
                if (name != it.key()) continue;
                if (Vector2 p; FieldCodec<Vector2>::Read(p, v, *this)) (t.*set)(p);
                // Leaves the lambda, not the method: the key is dealt with, even if its value was
                // bad, and must not fall through to "unknown key".
                return;
            }
            if (Quaternion q; it.key() == "rotation") {
                if (FieldCodec<Quaternion>::Read(q, v, *this)) t.set_localRotation(q);
            } else if (Vector3 s; it.key() == "scale") {
                if (ReadScale(s, v, *this)) t.set_localScale(s);
            } else {
                Error("unknown key");
            }
        });
    }
}

void TreeBuilder::ReadComponents(const Json& list, GameObject& go) {
    if (!list.is_array()) {
        Error("expected a list");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        PushIndex(i);
        const Json& entry = list[i];
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        // The string test has to come before the lookup below, because get_ref throws on a value
        // of another type.
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            Error("a component is an object with a \"type\"");
        } else if (const TypeInfo* info = ComponentRegistry::Instance().Find(type->get_ref<const std::string&>());
                   !info) {
            At("type", [&] { Error("unknown component type \"" + type->get<std::string>() + "\""); });
        } else if (!info->create) {
            At("type", [&] { Error(info->name + " cannot be added from data"); });
        } else if (Component* c = Attach(go, *info)) {
            ReadFields(entry, *c, *info, {"type"});
        }
        Pop();
    }
}

void TreeBuilder::ReadFields(const Json& entry, Component& c, const TypeInfo& info,
                             std::initializer_list<std::string_view> skip) {
    objectName_ = c.gameObject()->name();
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (Contains(skip, it.key())) continue;
        At(it.key(), [&] {
            // Caught inside the lambda so that At still reaches its Pop; an exception passing
            // through At would leave the key on the path of every later error.
            try {
                ReadField(c, info, it.key(), it.value());
            } catch (const std::exception& e) {
                // A setter's fault costs this field, not the load.
                Error(std::string("setting it failed: ") + e.what());
            }
        });
    }
}

void TreeBuilder::ReadField(Component& c, const TypeInfo& info, const std::string& key, const Json& value) {
    // The type's own fields go first. "enabled" is a fallback for behaviours, so on any other
    // component it ends as an unknown field.
    if (info.ReadField(c, key, value, *this)) return;
    auto* behaviour = dynamic_cast<Behaviour*>(&c);
    if (key == "enabled" && behaviour) {
        if (bool on = true; FieldCodec<bool>::Read(on, value, *this)) behaviour->set_enabled(on);
        return;
    }
    Error("unknown field of " + info.name);
}

Component* TreeBuilder::Attach(GameObject& go, const TypeInfo& info) {
    try {
        // Both making and attaching can throw, so both sit in the try. After a failure the entry's
        // fields are skipped and the next component is read.
        return go.AttachComponent(info.create());
    } catch (const std::exception& e) {
        Error(info.name + " could not be added: " + e.what());
        return nullptr;
    }
}

void TreeBuilder::ReadChildren(const Json& list, GameObject& go) {
    if (!list.is_array()) {
        Error("expected a list");
        return;
    }
    // Building is recursive: a file nested past any real scene would overflow the stack.
    if (depth_ >= kMaxObjectDepth) {
        Error("objects are nested deeper than " + std::to_string(kMaxObjectDepth) +
              " levels; the deeper ones are left out");
        return;
    }
    // Counts the lists now open. A root's children are built at depth 1 and objects 32 levels down
    // at depth 32; a children list on one of those is refused above.
    ++depth_;
    for (size_t i = 0; i < list.size(); ++i) {
        PushIndex(i);
        BuildObject(list[i], go.transform(), nullptr);
        Pop();
    }
    --depth_;
}

void TreeBuilder::ReadOverrides(const Json& list, GameObject& instance) {
    if (!list.is_array()) {
        Error("expected a list");
        return;
    }
    // Applied in list order, so the last setting of a field wins. An override that renames "Hat"
    // to "Cap" also changes the path that later entries must use.
    for (size_t i = 0; i < list.size(); ++i) {
        PushIndex(i);
        ReadOverride(list[i], instance);
        Pop();
    }
}

void TreeBuilder::ReadOverride(const Json& entry, GameObject& instance) {
    std::string path;
    bool ok = false;
    if (!entry.is_object() || !entry.contains("path")) {
        Error("an override is an object with a \"path\"");
        return;
    }
    At("path", [&] { ok = FieldCodec<std::string>::Read(path, entry["path"], *this); });
    if (!ok) return;
    Transform* target = (path.empty() || path == ".") ? instance.transform() : instance.transform()->Find(path);
    if (!target) {
        At("path", [&] { Error("no object \"" + path + "\" in the prefab"); });
        return;
    }
    // Without a type the entry holds object keys, and "index" is then reported as unknown.
    if (!entry.contains("type")) {
        ReadObject(entry, *target->gameObject(), EntryKind::Override);
        return;
    }
    std::string type;
    int index = 0;
    At("type", [&] { ok = FieldCodec<std::string>::Read(type, entry["type"], *this); });
    // ok is reused, so a bad type or a bad index drops the override rather than falling back to
    // the first component.
    if (ok && entry.contains("index")) At("index", [&] { ok = FieldCodec<int>::Read(index, entry["index"], *this); });
    if (!ok) return;
    Component* c = FindComponent(*target->gameObject(), type, index);
    if (!c) {
        At("type", [&] { Error("\"" + path + "\" has no " + type + " number " + std::to_string(index)); });
        return;
    }
    // typeInfo() cannot be null here, since FindComponent passes over components without one.
    ReadFields(entry, *c, *c->typeInfo(), {"path", "type", "index"});
}

// Counts down over exact type name matches. With index 1 and two BoxCollider2D, the first match
// lowers it to 0 and the second is returned. A negative or too large index finds nothing.
Component* TreeBuilder::FindComponent(GameObject& go, const std::string& type, int index) {
    for (const auto& c : go.components()) {
        if (!c->typeInfo() || c->typeInfo()->name != type) continue;
        if (index-- == 0) return c.get();
    }
    return nullptr;
}

// Call once, after the last BuildObject: paths are looked up in the finished tree, by the names
// objects have by then.
void TreeBuilder::ResolveReferences(Transform& base, bool baseIsFileRoot) {
    for (Deferred& d : deferred_) {
        // Errors name the field that held the reference.
        PushKey(std::string_view(d.where).substr(1));
        GameObject* target = nullptr;
        if (d.path == ".")
            target = baseIsFileRoot ? base.gameObject() : nullptr;
        else if (Transform* t = base.Find(d.path))
            target = t->gameObject();
        if (!target) Error("unresolved reference \"@" + d.path + "\"");
        // Runs even when nothing was found, so each callback must accept null.
        d.bind(target);
        Pop();
    }
    deferred_.clear();
    // Runs after the last bind, so these functions can use every reference of the file, not just
    // those read before them. They must not queue more while the list is being walked.
    for (auto& fn : afterReferences_) fn();
    afterReferences_.clear();
}

}  // namespace eng
