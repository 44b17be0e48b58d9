#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace eng {

// What the data layer knows of a component type: its data name, a factory and its field table.
class TypeInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    FieldTableBase fields;
    void* (*instance)(Component*) = nullptr;
    const void* (*constInstance)(const Component*) = nullptr;

    void CopyFields(Component& dst, const Component& src, FieldCopyContext& ctx) const {
        fields.CopyAll(instance(&dst), constInstance(&src), ctx);
    }
    // False when the type has no such field (the caller reports it).
    bool ReadField(Component& self, std::string_view field, const Json& value, FieldReadContext& ctx) const {
        const FieldEntry* f = fields.Find(field);
        if (!f) return false;
        f->read(instance(&self), value, ctx);
        return true;
    }
};

// Every component type the data can name, registered once in an explicit list per library.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    void Register(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        info->instance = [](Component* c) -> void* { return static_cast<T*>(c); };
        info->constInstance = [](const Component* c) -> const void* { return static_cast<const T*>(c); };
        if constexpr (Reflected<T>) {
            FieldTable<T> table;
            T::Reflect(table);
            info->fields = table;
        }
        Add(std::move(info));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<const TypeInfo*> All() const;

private:
    void Add(std::unique_ptr<TypeInfo> info);
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace eng
