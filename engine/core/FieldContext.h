#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using Json = nlohmann::json;
// Written records keep their fields in table order (stored files and peers rely on the order).
using OrderedJson = nlohmann::ordered_json;
class GameObject;
class Object;

// What a field reader needs from the loader: error reports that name the file and JSON path, and
// "@path" references resolved after the whole tree is built.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    virtual void Error(std::string_view message) = 0;
    // bind receives the object the path names, or nullptr (the loader has reported it).
    virtual void DeferReference(std::string_view path, std::function<void(GameObject*)> bind) = 0;
    // Runs fn once every deferred reference is bound (a loader that binds at once may run it now).
    virtual void AfterReferences(std::function<void()> fn) { fn(); }
    // A key a record does not declare. Authored data reports it; a stored record written by a newer
    // version of the game ignores it.
    virtual void UnknownField(std::string_view key) { Error("unknown field \"" + std::string(key) + "\""); }
    // Stored records write null for "nothing"; authored data has no use for it and reports it.
    virtual bool NullKeepsDefault() const { return false; }

    // "expected a number, found "two"": the value shown short, however large or deep it is.
    void Mismatch(std::string_view expected, const Json& found);

    void PushKey(std::string_view key) { path_.emplace_back(key); }
    void PushIndex(size_t i) { path_.push_back(std::to_string(i)); }
    void Pop() { path_.pop_back(); }
    std::string JsonPath() const;

private:
    std::vector<std::string> path_;
};

// Maps objects and components of a copied tree to their copies.
class FieldCopyContext {
public:
    virtual ~FieldCopyContext() = default;
    // The copy of src when src lies inside the copied tree, else src itself.
    virtual Object* Remap(Object* src) const = 0;
};

// What a field writer needs: the "@path" of an object a reference points at.
class FieldWriteContext {
public:
    virtual ~FieldWriteContext() = default;
    // nullopt when the object lies outside what is written (the reference is written as null).
    virtual std::optional<std::string> PathOf(const GameObject&) const { return std::nullopt; }
};

// The JSON text of a value, cut to about maxChars and to a few levels of nesting, so a log line stays
// short and a hostile, deeply nested value costs no deep recursion.
std::string JsonPreview(const Json& value, size_t maxChars = 80);

}  // namespace eng
