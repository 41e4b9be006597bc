#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/FieldCodec.h"

namespace vn {

enum class FieldUse { Optional, Required };

struct FieldInfo {
    std::string name;
    std::string kind;  // "float", "string", "object", "component:Sprite", "list<int>", ...
    FieldUse use = FieldUse::Optional;
    // Reads a scene value into the component; returns an error text on a bad value or reference.
    std::function<std::optional<std::string>(Component&, const nlohmann::json&, const RefResolver&)> read;
    std::function<nlohmann::json(const Component&, const RefWriter&)> write;
};

enum class MethodArg { None, Int, String, Object };

struct MethodInfo {
    std::string name;
    MethodArg arg = MethodArg::None;
    std::function<void(Component&, const EventArg&)> call;
};

struct ComponentType {
    std::string name;
    std::type_index cpp_type{typeid(void)};
    std::string registered_at;  // "file:line" of the Register call
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(const std::string& field) const;
    const MethodInfo* FindMethod(const std::string& method) const;
};

template <class T>
class TypeBuilder;

// A wiring mistake in the registrations, which run at start-up: it names the type, and the start
// fails rather than a scene silently missing a type or a base's fields.
class RegistryError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Every component type a scene file may name, with its fields and callable methods. Types are
// registered explicitly, one registration file per layer (no static self-registration).
class ComponentRegistry {
  public:
    static ComponentRegistry& Instance();

    // A type registered a second time (another name, the same name for another type, or the same
    // name from another place) throws RegistryError. The same registration run again, as a second
    // engine in one process does, keeps the first entry, so bound method pointers stay valid.
    template <class T>
    TypeBuilder<T> Register(const std::string& name, const char* file = __builtin_FILE(),
                            int line = __builtin_LINE());

    const ComponentType* Find(const std::string& name) const;
    const ComponentType* Find(std::type_index type) const;
    // The registered type of a live component (its most derived registered class).
    const ComponentType* TypeOf(const Component& component) const;
    std::vector<const ComponentType*> All() const;

    ComponentType& Add(ComponentType type);
    // Throws RegistryError naming the derived type and its base.
    [[noreturn]] static void UnregisteredBase(const ComponentType& derived, const std::type_info& base);

  private:
    std::map<std::string, std::unique_ptr<ComponentType>> by_name_;
    std::map<std::type_index, ComponentType*> by_type_;
};

template <class T>
class TypeBuilder {
  public:
    TypeBuilder(ComponentRegistry& registry, ComponentType& type) : registry_(registry), type_(type) {}

    // Copies the fields and methods of the base class, which must be registered first.
    template <class Base>
    TypeBuilder& Inherits() {
        static_assert(std::is_base_of_v<Base, T>);
        const ComponentType* base = registry_.Find(std::type_index(typeid(Base)));
        if (!base) ComponentRegistry::UnregisteredBase(type_, typeid(Base));
        // Base members first, so a derived type lists them in declaration order.
        std::size_t at = 0;
        for (const auto& f : base->fields)
            if (!type_.FindField(f.name)) type_.fields.insert(type_.fields.begin() + at++, f);
        at = 0;
        for (const auto& m : base->methods)
            if (!type_.FindMethod(m.name)) type_.methods.insert(type_.methods.begin() + at++, m);
        return *this;
    }

    template <class M>
    TypeBuilder& Field(const std::string& name, M T::*member, FieldUse use = FieldUse::Optional) {
        FieldInfo f;
        f.name = name;
        f.kind = FieldCodec<M>::Kind();
        f.use = use;
        f.read = [member](Component& c, const nlohmann::json& v, const RefResolver& r) {
            return FieldCodec<M>::Read(static_cast<T&>(c).*member, v, r);
        };
        f.write = [member](const Component& c, const RefWriter& w) {
            return FieldCodec<M>::Write(static_cast<const T&>(c).*member, w);
        };
        Replace(type_.fields, std::move(f));
        return *this;
    }

    // Methods callable from bound events: no argument, int, string or object; plain or task-returning
    // (a task method is started on the target component).
    template <class R, class... A>
    TypeBuilder& Method(const std::string& name, R (T::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "bound methods take at most one argument");
        MethodInfo m;
        m.name = name;
        m.arg = ArgOf<A...>();
        m.call = [fn, name](Component& c, const EventArg& arg) {
            T& self = static_cast<T&>(c);
            if constexpr (std::is_same_v<R, Task>) {
                self.StartTask(CallWith(self, fn, arg), name);
            } else {
                CallWith(self, fn, arg);
            }
        };
        Replace(type_.methods, std::move(m));
        return *this;
    }

  private:
    template <class... A>
    static constexpr MethodArg ArgOf() {
        if constexpr (sizeof...(A) == 0) {
            return MethodArg::None;
        } else {
            using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
            if constexpr (std::is_same_v<Arg, int>)
                return MethodArg::Int;
            else if constexpr (std::is_same_v<Arg, std::string>)
                return MethodArg::String;
            else {
                static_assert(std::is_same_v<Arg, GameObject*>,
                              "argument must be int, string or GameObject*");
                return MethodArg::Object;
            }
        }
    }
    template <class R, class... A>
    static R CallWith(T& self, R (T::*fn)(A...), const EventArg& arg) {
        if constexpr (sizeof...(A) == 0) {
            return (self.*fn)();
        } else {
            using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
            if constexpr (std::is_same_v<Arg, int>) {
                const int* v = std::get_if<int>(&arg);
                return (self.*fn)(v ? *v : 0);
            } else if constexpr (std::is_same_v<Arg, std::string>) {
                const std::string* v = std::get_if<std::string>(&arg);
                return (self.*fn)(v ? *v : std::string());
            } else {
                const Ref<GameObject>* v = std::get_if<Ref<GameObject>>(&arg);
                return (self.*fn)(v ? v->Get() : nullptr);
            }
        }
    }
    template <class Info>
    static void Replace(std::vector<Info>& list, Info info) {
        for (auto& existing : list)
            if (existing.name == info.name) {
                existing = std::move(info);
                return;
            }
        list.push_back(std::move(info));
    }

    ComponentRegistry& registry_;
    ComponentType& type_;
};

template <class T>
TypeBuilder<T> ComponentRegistry::Register(const std::string& name, const char* file, int line) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentType type;
    type.name = name;
    type.cpp_type = std::type_index(typeid(T));
    type.registered_at = std::string(file) + ":" + std::to_string(line);
    type.create = [] { return std::make_unique<T>(); };
    return TypeBuilder<T>(*this, Add(std::move(type)));
}

}  // namespace vn
