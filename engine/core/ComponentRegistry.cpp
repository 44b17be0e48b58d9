/*
 * Keeps one TypeInfo per data name: byName_ owns it, and byType_ points at the same object for
 * look-ups by C++ type.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Debug.h"

namespace eng {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(std::unique_ptr<TypeInfo> info) {
    auto it = byName_.find(info->name);
    if (it != byName_.end()) {
        // Registration lists may run more than once (every test world); the same pair is harmless.
        if (it->second->type != info->type)
            Debug::LogError("Component name \"" + info->name + "\" registered for two types");
        // The first registration of a name wins either way, and the new info is dropped.
        return;
    }
    // Must come before the move below, which empties info.
    byType_[info->type] = info.get();
    byName_.emplace(info->name, std::move(info));
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// The order is the hash map's, so callers mustn't rely on it.
std::vector<const TypeInfo*> ComponentRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : byName_) out.push_back(info.get());
    return out;
}

}  // namespace eng
