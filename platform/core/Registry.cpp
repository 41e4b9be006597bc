#include "platform/core/Registry.h"

namespace vn {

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
    // Registering twice (a second engine in one test process) keeps the first entry: bound
    // method pointers of live components stay valid.
    if (auto it = by_name_.find(type.name); it != by_name_.end()) return *it->second;
    auto owned = std::make_unique<ComponentType>(std::move(type));
    ComponentType& ref = *owned;
    by_type_[ref.cpp_type] = &ref;
    by_name_[ref.name] = std::move(owned);
    return ref;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
    return Find(std::type_index(typeid(component)));
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
    std::vector<const ComponentType*> out;
    for (auto& [name, type] : by_name_) out.push_back(type.get());
    return out;
}

}  // namespace vn
