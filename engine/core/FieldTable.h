#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace eng {

// One serialised field: how to read it from JSON, write it back and copy it from another instance.
struct FieldEntry {
    std::string name;
    std::string (*typeName)() = nullptr;
    // A record without it cannot be used at all (the reader reports it and drops the record).
    bool required = false;
    // False when the value could not be taken (reported; the field keeps what it had).
    std::function<bool(void* self, const Json& value, FieldReadContext& ctx)> read;
    std::function<void(void* dst, const void* src, FieldCopyContext& ctx)> copy;
    std::function<OrderedJson(const void* self, FieldWriteContext& ctx)> write;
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
    // Every field in table order.
    OrderedJson WriteAll(const void* self, FieldWriteContext& ctx) const {
        OrderedJson out = OrderedJson::object();
        for (const auto& f : fields_) out[f.name] = f.write(self, ctx);
        return out;
    }
    // The fields of a JSON object; false when it is not one or a required field is missing or bad.
    bool ReadAll(void* self, const Json& v, FieldReadContext& ctx) const;

protected:
    std::vector<FieldEntry> fields_;
};

// The serialised fields of T, declared once in T's static Reflect(FieldTable<T>&), one line a field:
//   t.Field("count", &T::count);                                  // a member, in its authored form
//   t.Field<EnumAsNumber<Mood>>("mood", &T::mood);                // a member in another stored form
//   t.Property("sprite", &T::sprite, &T::set_sprite);             // a getter/setter pair
template <class T>
class FieldTable : public FieldTableBase {
public:
    // A plain member (also a member of a base class of T), through Codec (default: its FieldCodec).
    template <class Codec = void, class M, class C>
    FieldTable& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        using K = std::conditional_t<std::is_void_v<Codec>, FieldCodec<M>, Codec>;
        fields_.push_back(FieldEntry{
            std::move(name), &K::TypeName, false,
            [member](void* self, const Json& v, FieldReadContext& ctx) {
                return K::Read(static_cast<T*>(self)->*member, v, ctx);
            },
            [member](void* dst, const void* src, FieldCopyContext& ctx) {
                K::Copy(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, ctx);
            },
            [member](const void* self, FieldWriteContext& ctx) {
                return K::Write(static_cast<const T*>(self)->*member, ctx);
            }});
        return *this;
    }

    // A value read and written through accessors (e.g. a sprite that loads its image when set).
    template <class V, class Get, class Set>
    FieldTable& Property(std::string name, Get get, Set set) {
        fields_.push_back(FieldEntry{
            std::move(name), &FieldCodec<V>::TypeName, false,
            [set](void* self, const Json& v, FieldReadContext& ctx) {
                if constexpr (MayHoldReferences<V>::value) {
                    // Its references bind into the value later, so it lives until then and is set after.
                    auto value = std::make_shared<V>();
                    if (!FieldCodec<V>::Read(*value, v, ctx)) return false;
                    ctx.AfterReferences([self, value, set] { set(*static_cast<T*>(self), *value); });
                } else {
                    V value{};
                    if (!FieldCodec<V>::Read(value, v, ctx)) return false;
                    set(*static_cast<T*>(self), value);
                }
                return true;
            },
            [get, set](void* dst, const void* src, FieldCopyContext& ctx) {
                V value{};
                FieldCodec<V>::Copy(value, get(*static_cast<const T*>(src)), ctx);
                set(*static_cast<T*>(dst), value);
            },
            [get](const void* self, FieldWriteContext& ctx) {
                return FieldCodec<V>::Write(get(*static_cast<const T*>(self)), ctx);
            }});
        return *this;
    }

    // A getter/setter pair of member functions; the value type is what the getter returns.
    template <class R, class C, class A>
    FieldTable& Property(std::string name, R (C::*get)() const, void (C::*set)(A)) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        using V = std::remove_cvref_t<R>;
        return Property<V>(
            std::move(name), [get](const T& self) -> V { return (self.*get)(); },
            [set](T& self, const V& value) { (self.*set)(value); });
    }

    // Marks the field declared last as one a record cannot do without.
    FieldTable& Required() {
        fields_.back().required = true;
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
                f.name, f.typeName, f.required,
                [read = f.read](void* self, const Json& v, FieldReadContext& ctx) {
                    return read(static_cast<Base*>(static_cast<T*>(self)), v, ctx);
                },
                [copy = f.copy](void* dst, const void* src, FieldCopyContext& ctx) {
                    copy(static_cast<Base*>(static_cast<T*>(dst)), static_cast<const Base*>(static_cast<const T*>(src)),
                         ctx);
                },
                [write = f.write](const void* self, FieldWriteContext& ctx) {
                    return write(static_cast<const Base*>(static_cast<const T*>(self)), ctx);
                }});
        }
        return *this;
    }
};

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

// A record with its own Reflect is a JSON object of its fields.
template <Reflected S>
struct FieldCodec<S> {
    static bool Read(S& out, const Json& v, FieldReadContext& ctx) { return TableFor<S>().ReadAll(&out, v, ctx); }
    static OrderedJson Write(const S& v, FieldWriteContext& ctx) { return TableFor<S>().WriteAll(&v, ctx); }
    static void Copy(S& dst, const S& src, FieldCopyContext& ctx) { TableFor<S>().CopyAll(&dst, &src, ctx); }
    static std::string TypeName() { return detail::TypeNameOf(typeid(S)); }
};

}  // namespace eng
