#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/FieldTableFwd.h"

namespace eng {

// A method without arguments that scene data may bind an event to (see DataEvent).
struct MethodEntry {
    std::string name;
    std::function<void(Component*)> call;
};

// The methods of each component type that data may call, declared in the type's Reflect.
class DataMethods {
public:
    static DataMethods& Instance();
    // A second declaration of a name replaces the first (Reflect runs more than once).
    void Add(std::type_index type, std::string name, std::function<void(Component*)> call);
    const MethodEntry* Find(std::type_index type, std::string_view name) const;

private:
    // A deque keeps entries in place, so bound calls may hold them.
    std::unordered_map<std::type_index, std::deque<MethodEntry>> byType_;
};

// Inside T's Reflect: lets scene data call method on a T, e.g. eng::DataMethod(t, "Ring", &Bell::Ring).
// Expose only what placed data calls.
template <class T, class C>
void DataMethod(FieldTable<T>&, std::string name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    DataMethods::Instance().Add(typeid(T), std::move(name),
                                [method](Component* c) { (static_cast<T*>(c)->*method)(); });
}

}  // namespace eng
