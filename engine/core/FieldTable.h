#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

using Json = nlohmann::json;
class GameObject;
class Transform;
class Component;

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
    // Components of a referenced object are looked up through this (nullptr when none matches).
    void PushKey(std::string_view key) { path_.emplace_back(key); }
    void PushIndex(size_t i) { path_.push_back(std::to_string(i)); }
    void Pop() { path_.pop_back(); }
    std::string JsonPath() const {
        std::string s;
        for (const auto& p : path_) s += "/" + p;
        return s.empty() ? "/" : s;
    }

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

template <class V, class = void>
struct FieldCodec;

// Values whose reading defers "@path" references: references, lists of them, records.
template <class V>
struct MayHoldReferences : std::false_type {};
template <class T>
struct MayHoldReferences<Ref<T>> : std::true_type {};
template <class V>
struct MayHoldReferences<std::vector<V>> : MayHoldReferences<V> {};

// One serialised field: how to read it from JSON and copy it from another instance.
struct FieldEntry {
    std::string name;
    std::function<void(void* self, const Json& value, FieldReadContext& ctx)> read;
    std::function<void(void* dst, const void* src, FieldCopyContext& ctx)> copy;
};

class FieldTableBase {
public:
    const FieldEntry* Find(std::string_view name) const {
        for (const auto& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }
    const std::vector<FieldEntry>& fields() const { return fields_; }
    void CopyAll(void* dst, const void* src, FieldCopyContext& ctx) const {
        for (const auto& f : fields_) f.copy(dst, src, ctx);
    }

protected:
    std::vector<FieldEntry> fields_;
};

// The serialised fields of T, declared once in T's static Reflect(FieldTable<T>&).
template <class T>
class FieldTable : public FieldTableBase {
public:
    // A plain member (also a member of a base class of T).
    template <class M, class C>
    FieldTable& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        fields_.push_back(FieldEntry{
            std::move(name),
            [member](void* self, const Json& v, FieldReadContext& ctx) {
                FieldCodec<M>::Read(static_cast<T*>(self)->*member, v, ctx);
            },
            [member](void* dst, const void* src, FieldCopyContext& ctx) {
                FieldCodec<M>::Copy(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, ctx);
            }});
        return *this;
    }

    // A value read and written through accessors (e.g. a sprite that loads its image when set).
    template <class V, class Get, class Set>
    FieldTable& Property(std::string name, Get get, Set set) {
        fields_.push_back(FieldEntry{
            std::move(name),
            [set](void* self, const Json& v, FieldReadContext& ctx) {
                if constexpr (MayHoldReferences<V>::value) {
                    // Its references bind into the value later, so it lives until then and is set after.
                    auto value = std::make_shared<V>();
                    if (FieldCodec<V>::Read(*value, v, ctx))
                        ctx.AfterReferences([self, value, set] { set(*static_cast<T*>(self), *value); });
                } else {
                    V value{};
                    if (FieldCodec<V>::Read(value, v, ctx)) set(*static_cast<T*>(self), value);
                }
            },
            [get, set](void* dst, const void* src, FieldCopyContext& ctx) {
                V value{};
                FieldCodec<V>::Copy(value, get(*static_cast<const T*>(src)), ctx);
                set(*static_cast<T*>(dst), value);
            }});
        return *this;
    }

    // Takes over the fields a base class declares in its own Reflect.
    template <class Base>
    FieldTable& Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        FieldTable<Base> base;
        Base::Reflect(base);
        for (const auto& f : base.fields()) {
            fields_.push_back(FieldEntry{
                f.name,
                [read = f.read](void* self, const Json& v, FieldReadContext& ctx) {
                    read(static_cast<Base*>(static_cast<T*>(self)), v, ctx);
                },
                [copy = f.copy](void* dst, const void* src, FieldCopyContext& ctx) {
                    copy(static_cast<Base*>(static_cast<T*>(dst)), static_cast<const Base*>(static_cast<const T*>(src)),
                         ctx);
                }});
        }
        return *this;
    }
};

template <class T>
concept Reflected = requires(FieldTable<T>& t) { T::Reflect(t); };
template <Reflected S>
struct MayHoldReferences<S> : std::true_type {};

// The table of a plain record type (built once).
template <Reflected T>
const FieldTable<T>& TableFor() {
    static const FieldTable<T> table = [] {
        FieldTable<T> t;
        T::Reflect(t);
        return t;
    }();
    return table;
}

namespace detail {
bool ReadNumber(double& out, const Json& v, FieldReadContext& ctx);
bool ReadFloats(float* out, int minCount, int maxCount, const Json& v, FieldReadContext& ctx);
std::optional<std::string> ReadReferencePath(const Json& v, FieldReadContext& ctx);
Component* FindComponentOf(GameObject* go, bool (*matches)(Component*));
}  // namespace detail

template <class V>
struct FieldCodecCopyByValue {
    static void Copy(V& dst, const V& src, FieldCopyContext&) { dst = src; }
};

template <>
struct FieldCodec<bool> : FieldCodecCopyByValue<bool> {
    static bool Read(bool& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_boolean()) {
            ctx.Error("expected true or false");
            return false;
        }
        out = v.get<bool>();
        return true;
    }
};

template <class N>
struct FieldCodec<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>>
    : FieldCodecCopyByValue<N> {
    static bool Read(N& out, const Json& v, FieldReadContext& ctx) {
        double d = 0;
        if (!detail::ReadNumber(d, v, ctx)) return false;
        if constexpr (std::is_integral_v<N>) {
            if (static_cast<double>(static_cast<long long>(d)) != d) {
                ctx.Error("expected a whole number");
                return false;
            }
        }
        out = static_cast<N>(d);
        return true;
    }
};

template <>
struct FieldCodec<std::string> : FieldCodecCopyByValue<std::string> {
    static bool Read(std::string& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_string()) {
            ctx.Error("expected a string");
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
};

template <RegisteredEnum E>
struct FieldCodec<E> : FieldCodecCopyByValue<E> {
    static bool Read(E& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_string() || !TryParseEnum(v.get<std::string>(), out)) {
            ctx.Error("expected a member name of " + TableOf<E>().typeName());
            return false;
        }
        return true;
    }
};

template <>
struct FieldCodec<Vector2> : FieldCodecCopyByValue<Vector2> {
    static bool Read(Vector2& out, const Json& v, FieldReadContext& ctx) {
        float f[2];
        if (!detail::ReadFloats(f, 2, 2, v, ctx)) return false;
        out = {f[0], f[1]};
        return true;
    }
};

template <>
struct FieldCodec<Vector3> : FieldCodecCopyByValue<Vector3> {
    static bool Read(Vector3& out, const Json& v, FieldReadContext& ctx) {
        float f[3] = {0, 0, 0};
        if (!detail::ReadFloats(f, 2, 3, v, ctx)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
};

template <>
struct FieldCodec<Vector4> : FieldCodecCopyByValue<Vector4> {
    static bool Read(Vector4& out, const Json& v, FieldReadContext& ctx) {
        float f[4];
        if (!detail::ReadFloats(f, 4, 4, v, ctx)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
};

// Colours are [r, g, b] or [r, g, b, a], components 0..1.
template <>
struct FieldCodec<Color> : FieldCodecCopyByValue<Color> {
    static bool Read(Color& out, const Json& v, FieldReadContext& ctx) {
        float f[4] = {1, 1, 1, 1};
        if (!detail::ReadFloats(f, 3, 4, v, ctx)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> : FieldCodecCopyByValue<Quaternion> {
    static bool Read(Quaternion& out, const Json& v, FieldReadContext& ctx) {
        float f[3] = {0, 0, 0};
        if (!detail::ReadFloats(f, 1, 3, v, ctx)) return false;
        out = EulerToQuaternion({f[0], f[1], f[2]});
        return true;
    }
};

// "@path" names an object of the same file; for a component type, the first such component there.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(Ref<T>& out, const Json& v, FieldReadContext& ctx) {
        auto path = detail::ReadReferencePath(v, ctx);
        if (!path) return false;
        if (path->empty()) {
            out.Reset();
            return true;
        }
        Ref<T>* slot = &out;
        const std::string where = ctx.JsonPath();
        ctx.DeferReference(*path, [slot, &ctx, where](GameObject* go) {
            if (!go) return;
            if constexpr (std::is_same_v<T, GameObject>) {
                slot->Reset(go);
            } else {
                auto* c = dynamic_cast<T*>(
                    detail::FindComponentOf(go, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; }));
                if (!c) ctx.Error("the referenced object has no matching component (at " + where + ")");
                slot->Reset(c);
            }
        });
        return true;
    }
    static void Copy(Ref<T>& dst, const Ref<T>& src, FieldCopyContext& ctx) {
        T* target = src.get();
        if (!target) {
            dst.Reset();
            return;
        }
        dst.Reset(static_cast<T*>(ctx.Remap(target)));
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static bool Read(std::vector<V>& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_array()) {
            ctx.Error("expected a list");
            return false;
        }
        // Sized before reading, so deferred references keep pointing at their elements.
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            ctx.PushIndex(i);
            FieldCodec<V>::Read(out[i], v[i], ctx);
            ctx.Pop();
        }
        return true;
    }
    static void Copy(std::vector<V>& dst, const std::vector<V>& src, FieldCopyContext& ctx) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldCodec<V>::Copy(dst[i], src[i], ctx);
    }
};

// A record with its own Reflect is a JSON object of its fields.
template <Reflected S>
struct FieldCodec<S> {
    static bool Read(S& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("expected an object");
            return false;
        }
        const FieldTable<S>& table = TableFor<S>();
        for (auto it = v.begin(); it != v.end(); ++it) {
            ctx.PushKey(it.key());
            if (const FieldEntry* f = table.Find(it.key()))
                f->read(&out, it.value(), ctx);
            else
                ctx.Error("unknown field");
            ctx.Pop();
        }
        return true;
    }
    static void Copy(S& dst, const S& src, FieldCopyContext& ctx) { TableFor<S>().CopyAll(&dst, &src, ctx); }
};

}  // namespace eng
