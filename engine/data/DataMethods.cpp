/*
 * Keeps, per component type, the named calls that scene data may bind to: Add fills the lists, and
 * Find hands out pointers into them.
 */
#include "engine/data/DataMethods.h"

namespace eng {

DataMethods& DataMethods::Instance() {
    static DataMethods methods;
    return methods;
}

void DataMethods::Add(std::type_index type, std::string name, std::function<void(Component*)> call) {
    std::deque<MethodEntry>& methods = byType_[type];
    for (MethodEntry& m : methods)
        if (m.name == name) {
            // Replaced in place, so a pointer that Find gave out earlier runs the new call.
            m.call = std::move(call);
            return;
        }
    methods.push_back({std::move(name), std::move(call)});
}

const MethodEntry* DataMethods::Find(std::type_index type, std::string_view name) const {
    auto it = byType_.find(type);
    if (it == byType_.end()) return nullptr;
    for (const MethodEntry& m : it->second)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace eng
