/*
 * Makes the name for a singleton's object from the registry, falling back to the demangled C++
 * type name.
 */
#include "game/app/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>

#include "platform/core/Registry.h"

namespace vn {

std::string SingletonObjectName(const std::type_info& type) {
    if (const ComponentType* registered = ComponentRegistry::Instance().Find(std::type_index(type)))
        return "__" + registered->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler returns a malloc'd buffer that the caller must free; name already holds a
    // copy.
    std::free(demangled);
    if (name.starts_with("vn::")) name.erase(0, 4);
    return "__" + name;
}

}  // namespace vn
