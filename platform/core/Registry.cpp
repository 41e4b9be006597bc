/*
 * Keeps one entry per component type, reachable by name or by C++ type. The name map owns the
 * entries and the type map only points at them, so Add fills both. A conflicting registration is
 * logged and then thrown.
 */
#include "platform/core/Registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"

namespace vn {

namespace {

std::string CppName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence the free deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

[[noreturn]] void Refuse(const std::string& what) {
    Log::Error("component registry: " + what);
    throw RegistryError(what);
}

}  // namespace

const FieldInfo* ComponentType::FindField(const std::string& field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* ComponentType::FindMethod(const std::string& method) const {
    for (const auto& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::Add(ComponentType type) {
    if (auto it = by_name_.find(type.name); it != by_name_.end()) {
        ComponentType& first = *it->second;
        // The builder then runs over the first entry again, where Replace swaps members of the
        // same name instead of adding duplicates.
        if (first.cpp_type == type.cpp_type && first.registered_at == type.registered_at) return first;
        Refuse("\"" + type.name + "\" (" + CppName(type.cpp_type) + ") is registered twice: at " +
               first.registered_at + " and at " + type.registered_at);
    }
    if (auto it = by_type_.find(type.cpp_type); it != by_type_.end())
        Refuse(CppName(type.cpp_type) + " is registered twice: as \"" + it->second->name + "\" at " +
               it->second->registered_at + " and as \"" + type.name + "\" at " + type.registered_at);
    // Each entry has its own heap allocation, so the pointers in by_type_ and the returned
    // reference hold as the maps grow.
    auto owned = std::make_unique<ComponentType>(std::move(type));
    ComponentType& ref = *owned;
    by_type_[ref.cpp_type] = &ref;
    by_name_[ref.name] = std::move(owned);
    return ref;
}

void ComponentRegistry::UnregisteredBase(const ComponentType& derived, const std::type_info& base) {
    Refuse("\"" + derived.name + "\" inherits from " + CppName(base) +
           ", which is not registered before it (at " + derived.registered_at + ")");
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

// Matches the exact dynamic type: a component whose own class is unregistered gives nullptr even
// when its base is registered.
const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
    return Find(std::type_index(typeid(component)));
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
    // by_name_ is an ordered map, so the list comes out sorted by name.
    std::vector<const ComponentType*> out;
    for (auto& [name, type] : by_name_) out.push_back(type.get());
    return out;
}

}  // namespace vn
