#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/FieldContext.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// How one kind of value is read from JSON, written back and copied between instances. A codec has
//   static bool Read(V& out, const Json& v, FieldReadContext& ctx);   // false: out unchanged, reported
//   static OrderedJson Write(const V& v, FieldWriteContext& ctx);
//   static void Copy(V& dst, const V& src, FieldCopyContext& ctx);
//   static std::string TypeName();                                    // for the component reference
// FieldCodec<V> is the form authored data uses; a field may name another codec for a stored format
// that differs (EnumAsNumber, XYObject, ListOf, MapOf).
namespace eng {

class Component;

template <class V, class = void>
struct FieldCodec;

template <class T>
concept Reflected = requires(FieldTable<T>& t) { T::Reflect(t); };

template <Reflected T>
const FieldTable<T>& TableFor();

// Values whose reading defers "@path" references: references, containers of them, records.
template <class V>
struct MayHoldReferences : std::false_type {};
template <class T>
struct MayHoldReferences<Ref<T>> : std::true_type {};
template <class V>
struct MayHoldReferences<std::vector<V>> : MayHoldReferences<V> {};
template <class K, class V>
struct MayHoldReferences<std::map<K, V>> : MayHoldReferences<V> {};
template <Reflected S>
struct MayHoldReferences<S> : std::true_type {};

namespace detail {
// Whole numbers within [lo, hi]; a whole-valued float counts, anything else is reported with its range.
bool ReadInteger(int64_t& out, int64_t lo, int64_t hi, const Json& v, FieldReadContext& ctx);
bool ReadUnsigned64(uint64_t& out, const Json& v, FieldReadContext& ctx);
// A number whose magnitude is at most limit (a float field cannot hold 1e300).
bool ReadFloating(double& out, double limit, const Json& v, FieldReadContext& ctx);
bool ReadFloats(float* out, int minCount, int maxCount, const Json& v, FieldReadContext& ctx);
// The shortest decimal that reads back as f, so 0.1f is written as 0.1.
OrderedJson FloatJson(float f);
OrderedJson FloatsJson(const float* values, int count);
std::optional<std::string> ReadReferencePath(const Json& v, FieldReadContext& ctx);
Component* FindComponentOf(GameObject* go, bool (*matches)(Component*));
OrderedJson WriteReference(const Object* target, FieldWriteContext& ctx);
// The registered component name of a type, else its C++ name without the engine's namespace.
std::string TypeNameOf(const std::type_info& type);
std::string NumberTypeName(bool integral, bool isSigned, size_t bytes);

// Sets the failed entries of a container aside until its references are bound (they point into it).
template <class V, class Container, class Key, class Drop>
void DropFailed(Container& out, std::vector<Key>&& failed, FieldReadContext& ctx, Drop drop) {
    if (failed.empty()) return;
    if constexpr (MayHoldReferences<V>::value)
        ctx.AfterReferences([&out, failed = std::move(failed), drop] { drop(out, failed); });
    else
        drop(out, failed);
}
}  // namespace detail

template <class V>
struct FieldCodecCopyByValue {
    static void Copy(V& dst, const V& src, FieldCopyContext&) { dst = src; }
};

template <>
struct FieldCodec<bool> : FieldCodecCopyByValue<bool> {
    static bool Read(bool& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_boolean()) {
            ctx.Mismatch("expected true or false", v);
            return false;
        }
        out = v.get<bool>();
        return true;
    }
    static OrderedJson Write(bool v, FieldWriteContext&) { return v; }
    static std::string TypeName() { return "bool"; }
};

template <class N>
struct FieldCodec<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>>
    : FieldCodecCopyByValue<N> {
    static bool Read(N& out, const Json& v, FieldReadContext& ctx) {
        if constexpr (std::is_same_v<N, uint64_t>) {
            return detail::ReadUnsigned64(out, v, ctx);
        } else if constexpr (std::is_integral_v<N>) {
            int64_t n = 0;
            if (!detail::ReadInteger(n, std::numeric_limits<N>::min(), std::numeric_limits<N>::max(), v, ctx))
                return false;
            out = static_cast<N>(n);
        } else {
            double d = 0;
            if (!detail::ReadFloating(d, std::numeric_limits<N>::max(), v, ctx)) return false;
            out = static_cast<N>(d);
        }
        return true;
    }
    static OrderedJson Write(N v, FieldWriteContext&) {
        if constexpr (std::is_same_v<N, float>) return detail::FloatJson(v);
        else return v;
    }
    static std::string TypeName() {
        return detail::NumberTypeName(std::is_integral_v<N>, std::is_signed_v<N>, sizeof(N));
    }
};

template <>
struct FieldCodec<std::string> : FieldCodecCopyByValue<std::string> {
    static bool Read(std::string& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_string()) {
            ctx.Mismatch("expected a string", v);
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
    static OrderedJson Write(const std::string& v, FieldWriteContext&) { return v; }
    static std::string TypeName() { return "string"; }
};

// Authored data names enum members.
template <RegisteredEnum E>
struct FieldCodec<E> : FieldCodecCopyByValue<E> {
    static bool Read(E& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_string() || !TryParseEnum(v.get<std::string>(), out)) {
            ctx.Mismatch("expected a member name of " + TableOf<E>().typeName(), v);
            return false;
        }
        return true;
    }
    static OrderedJson Write(E v, FieldWriteContext&) {
        if (const std::string* name = TableOf<E>().NameOf(static_cast<int64_t>(v))) return *name;
        return static_cast<int64_t>(v);
    }
    static std::string TypeName() { return TableOf<E>().typeName(); }
};

// An enum stored as its number (stored records and tables): only a member's number, or for bit
// flags any combination of them.
template <RegisteredEnum E, bool MembersOnly>
struct EnumNumber : FieldCodecCopyByValue<E> {
    static bool Read(E& out, const Json& v, FieldReadContext& ctx) {
        using U = std::underlying_type_t<E>;
        int64_t n = 0;
        if (!detail::ReadInteger(n, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), v, ctx)) return false;
        if (MembersOnly && !TableOf<E>().NameOf(n)) {
            ctx.Mismatch("expected the number of a member of " + TableOf<E>().typeName(), v);
            return false;
        }
        out = static_cast<E>(n);
        return true;
    }
    static OrderedJson Write(E v, FieldWriteContext&) { return static_cast<int64_t>(v); }
    static std::string TypeName() { return TableOf<E>().typeName() + (MembersOnly ? " (by number)" : " flags (by number)"); }
};

template <RegisteredEnum E>
using EnumAsNumber = EnumNumber<E, true>;
template <RegisteredEnum E>
using FlagsAsNumber = EnumNumber<E, false>;

// Vectors are lists of their components; a Vector3 may leave out z (read as 0).
template <class V, int MinCount>
struct VectorCodec : FieldCodecCopyByValue<V> {
    static constexpr int kCount = V::length();
    static bool Read(V& out, const Json& v, FieldReadContext& ctx) {
        float f[kCount] = {};
        if (!detail::ReadFloats(f, MinCount, kCount, v, ctx)) return false;
        for (int i = 0; i < kCount; ++i) out[i] = f[i];
        return true;
    }
    static OrderedJson Write(const V& v, FieldWriteContext&) {
        float f[kCount];
        for (int i = 0; i < kCount; ++i) f[i] = v[i];
        return detail::FloatsJson(f, kCount);
    }
};

template <>
struct FieldCodec<Vector2> : VectorCodec<Vector2, 2> {
    static std::string TypeName() { return "Vector2 [x, y]"; }
};

template <>
struct FieldCodec<Vector3> : VectorCodec<Vector3, 2> {
    static std::string TypeName() { return "Vector3 [x, y(, z)]"; }
};

template <>
struct FieldCodec<Vector4> : VectorCodec<Vector4, 4> {
    static std::string TypeName() { return "Vector4 [x, y, z, w]"; }
};

// A point stored as { "x": 1, "y": 2 } (other keys, such as a z, are ignored).
struct XYObject : FieldCodecCopyByValue<Vector2> {
    static bool Read(Vector2& out, const Json& v, FieldReadContext& ctx);
    static OrderedJson Write(const Vector2& v, FieldWriteContext&) {
        return OrderedJson{{"x", detail::FloatJson(v.x)}, {"y", detail::FloatJson(v.y)}};
    }
    static std::string TypeName() { return "Vector2 {x, y}"; }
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
    static OrderedJson Write(const Color& c, FieldWriteContext&) {
        const float f[] = {c.r, c.g, c.b, c.a};
        return detail::FloatsJson(f, 4);
    }
    static std::string TypeName() { return "Color [r, g, b(, a)]"; }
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
    static OrderedJson Write(const Quaternion& q, FieldWriteContext&) {
        const Vector3 e = QuaternionToEuler(q);
        const float f[] = {e.x, e.y, e.z};
        return detail::FloatsJson(f, 3);
    }
    static std::string TypeName() { return "rotation [x, y, z] degrees"; }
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
    static OrderedJson Write(const Ref<T>& v, FieldWriteContext& ctx) { return detail::WriteReference(v.get(), ctx); }
    static void Copy(Ref<T>& dst, const Ref<T>& src, FieldCopyContext& ctx) {
        T* target = src.get();
        if (!target) {
            dst.Reset();
            return;
        }
        dst.Reset(static_cast<T*>(ctx.Remap(target)));
    }
    static std::string TypeName() { return "reference to " + detail::TypeNameOf(typeid(T)); }
};

// A JSON list; an element that cannot be read is left out (and reported), the rest are kept.
template <class V, class Codec = FieldCodec<V>>
struct ListOf {
    static bool Read(std::vector<V>& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_array()) {
            ctx.Mismatch("expected a list", v);
            return false;
        }
        // Sized before reading, so deferred references keep pointing at their elements.
        out.clear();
        out.resize(v.size());
        std::vector<size_t> failed;
        for (size_t i = 0; i < v.size(); ++i) {
            ctx.PushIndex(i);
            const bool skip = v[i].is_null() && ctx.NullKeepsDefault();
            if (skip || !Codec::Read(out[i], v[i], ctx)) failed.push_back(i);
            ctx.Pop();
        }
        detail::DropFailed<V>(out, std::move(failed), ctx, [](std::vector<V>& list, const std::vector<size_t>& gone) {
            for (auto it = gone.rbegin(); it != gone.rend(); ++it) list.erase(list.begin() + static_cast<ptrdiff_t>(*it));
        });
        return true;
    }
    static OrderedJson Write(const std::vector<V>& list, FieldWriteContext& ctx) {
        OrderedJson out = OrderedJson::array();
        for (const V& item : list) out.push_back(Codec::Write(item, ctx));
        return out;
    }
    static void Copy(std::vector<V>& dst, const std::vector<V>& src, FieldCopyContext& ctx) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) Codec::Copy(dst[i], src[i], ctx);
    }
    static std::string TypeName() { return "list of " + Codec::TypeName(); }
};

template <class V>
struct FieldCodec<std::vector<V>> : ListOf<V> {};

// A JSON object keyed by strings or enum member names. A key that is not a member goes to
// UnknownField; an entry whose value cannot be read is left out.
template <class K, class V, class Codec = FieldCodec<V>>
struct MapOf {
    static_assert(std::is_same_v<K, std::string> || RegisteredEnum<K>, "map keys are strings or enums");

    static bool Read(std::map<K, V>& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_object()) {
            ctx.Mismatch("expected an object", v);
            return false;
        }
        out.clear();
        std::vector<K> failed;
        for (auto it = v.begin(); it != v.end(); ++it) {
            ctx.PushKey(it.key());
            ReadEntry(out, it.key(), it.value(), failed, ctx);
            ctx.Pop();
        }
        detail::DropFailed<V>(out, std::move(failed), ctx, [](std::map<K, V>& map, const std::vector<K>& gone) {
            for (const K& key : gone) map.erase(key);
        });
        return true;
    }
    static OrderedJson Write(const std::map<K, V>& map, FieldWriteContext& ctx) {
        OrderedJson out = OrderedJson::object();
        for (const auto& [key, value] : map) out[KeyName(key)] = Codec::Write(value, ctx);
        return out;
    }
    static void Copy(std::map<K, V>& dst, const std::map<K, V>& src, FieldCopyContext& ctx) {
        dst.clear();
        for (const auto& [key, value] : src) Codec::Copy(dst[key], value, ctx);
    }
    static std::string TypeName() {
        return "map of " + FieldCodec<K>::TypeName() + " to " + Codec::TypeName();
    }

private:
    static void ReadEntry(std::map<K, V>& out, const std::string& name, const Json& value, std::vector<K>& failed,
                          FieldReadContext& ctx) {
        K key{};
        if constexpr (std::is_same_v<K, std::string>) {
            key = name;
        } else if (!TryParseEnum(name, key)) {
            ctx.UnknownField(name);
            return;
        }
        if (value.is_null() && ctx.NullKeepsDefault()) return;
        if (Codec::Read(out[key], value, ctx)) return;
        failed.push_back(key);
        // A record names its own missing field; this names the entry it costs.
        if constexpr (Reflected<V>) ctx.Error("\"" + name + "\" left out");
    }
    static std::string KeyName(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) return key;
        else return EnumName(key);
    }
};

template <class K, class V>
struct FieldCodec<std::map<K, V>> : MapOf<K, V> {};

}  // namespace eng
