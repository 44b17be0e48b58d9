/*
 * Names a singleton's class for its new object: the registered component name, else the demangled
 * C++ name, else the raw one. The demangled buffer comes from malloc, hence std::free.
 */
#include "game/framework/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/ComponentRegistry.h"

std::string SingletonTypeName(const std::type_info& type) {
    if (const eng::TypeInfo* info = eng::ComponentRegistry::Instance().Find(type)) return info->name;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
