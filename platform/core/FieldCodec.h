/*
 * Converts between JSON values and C++ fields, with the conversion chosen at compile time from the
 * field's type. Each FieldCodec specialisation has the same three static functions: Kind names the
 * type, Read fills the field and returns nullopt or an error text, and Write gives JSON back.
 * Object and component references go through a RefResolver when read and a RefWriter when written,
 * so the codecs hold no path logic. The list codec calls its element type's codec, which is how
 * nested lists work.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Events.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace vn {

class Component;

// Turns a reference written in a scene file into a live object: "Path/To/Object" from the file's
// root, "Path/To/Object:TypeName" for a component of that object.
class RefResolver {
  public:
    virtual ~RefResolver() = default;
    // The codecs take a null result as failure and return `error` as their message, so an
    // implementation has to fill it in.
    virtual GameObject* ResolveObject(const nlohmann::json& value, std::string& error) const = 0;
    // `want` is the C++ type the field holds; the component found must be (or derive from) it.
    virtual Component* ResolveComponent(const nlohmann::json& value, std::type_index want,
                                        bool (*is_a)(Component*), std::string& error) const = 0;
    // The target of an event binding: "Path" (+ `type`, or the first component) or "Path:TypeName".
    virtual Component* ResolveTarget(const nlohmann::json& target, const std::string& type,
                                     std::string& error) const = 0;
};

// The reverse, for copying objects: references inside the copied tree become relative paths.
class RefWriter {
  public:
    virtual ~RefWriter() = default;
    // The codecs pass on the result of Ref::Get() without testing it, so an implementation has to
    // cope with a null pointer wherever a reference can be empty.
    virtual nlohmann::json WriteObject(const GameObject* object) const = 0;
    virtual nlohmann::json WriteComponent(const Component* component) const = 0;
};

std::optional<std::string> ReadEventList(EventList& list, const nlohmann::json& value,
                                         const RefResolver& resolver);
nlohmann::json WriteEventList(const EventList& list, const RefWriter& writer);

// Declared without a body, so a field type that matches no specialisation fails to compile.
template <class M>
struct FieldCodec;

// bool counts as arithmetic in C++, so it is excluded here; its own codec accepts just true and
// false.
template <class M>
requires std::is_arithmetic_v<M> &&(!std::is_same_v<M, bool>)struct FieldCodec<M> {
    static std::string Kind() { return std::is_integral_v<M> ? "int" : "float"; }
    static std::optional<std::string> Read(M& out, const nlohmann::json& v, const RefResolver&) {
        if (!v.is_number()) return "expected a number";
        if constexpr (std::is_integral_v<M>) {
            // This test looks at how the number is stored: 3.0 is a floating-point value and is
            // refused for an int field, while a float field takes both 3 and 3.5.
            if (!v.is_number_integer()) return "expected an integer";
        }
        out = v.get<M>();
        return std::nullopt;
    }
    static nlohmann::json Write(const M& in, const RefWriter&) { return in; }
};

template <>
struct FieldCodec<bool> {
    static std::string Kind() { return "bool"; }
    static std::optional<std::string> Read(bool& out, const nlohmann::json& v, const RefResolver&) {
        if (!v.is_boolean()) return "expected true or false";
        out = v.get<bool>();
        return std::nullopt;
    }
    static nlohmann::json Write(const bool& in, const RefWriter&) { return in; }
};

template <>
struct FieldCodec<std::string> {
    static std::string Kind() { return "string"; }
    static std::optional<std::string> Read(std::string& out, const nlohmann::json& v, const RefResolver&) {
        if (!v.is_string()) return "expected a string";
        out = v.get<std::string>();
        return std::nullopt;
    }
    static nlohmann::json Write(const std::string& in, const RefWriter&) { return in; }
};

std::optional<std::string> ReadFloats(float* out, int n, const nlohmann::json& v);

template <>
struct FieldCodec<Vec2> {
    static std::string Kind() { return "vec2"; }
    // ReadFloats writes two floats starting at &out.x, so x and y have to stay adjacent and in
    // this order.
    static std::optional<std::string> Read(Vec2& out, const nlohmann::json& v, const RefResolver&) {
        return ReadFloats(&out.x, 2, v);
    }
    // The braces build a JSON array, [x, y], which is the shape Read accepts.
    static nlohmann::json Write(const Vec2& in, const RefWriter&) { return {in.x, in.y}; }
};

template <>
struct FieldCodec<Vec3> {
    static std::string Kind() { return "vec3"; }
    static std::optional<std::string> Read(Vec3& out, const nlohmann::json& v, const RefResolver&) {
        return ReadFloats(&out.x, 3, v);
    }
    static nlohmann::json Write(const Vec3& in, const RefWriter&) { return {in.x, in.y, in.z}; }
};

// Colours: "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
std::optional<std::string> ReadColor(Color& out, const nlohmann::json& v);

template <>
struct FieldCodec<Color> {
    static std::string Kind() { return "color"; }
    static std::optional<std::string> Read(Color& out, const nlohmann::json& v, const RefResolver&) {
        return ReadColor(out, v);
    }
    // The result has four numbers whatever form was read: a colour given as "#ff0000" is written
    // as [1, 0, 0, 1].
    static nlohmann::json Write(const Color& in, const RefWriter&) { return {in.r, in.g, in.b, in.a}; }
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static std::string Kind() { return "object"; }
    static std::optional<std::string> Read(Ref<GameObject>& out, const nlohmann::json& v,
                                           const RefResolver& r) {
        // A JSON null is a valid value that clears the reference; it never reaches the resolver.
        if (v.is_null()) {
            out.Reset();
            return std::nullopt;
        }
        std::string error;
        GameObject* o = r.ResolveObject(v, error);
        // On failure `out` keeps the reference it had.
        if (!o) return error;
        out = o;
        return std::nullopt;
    }
    static nlohmann::json Write(const Ref<GameObject>& in, const RefWriter& w) {
        return w.WriteObject(in.Get());
    }
};

// T and Component must both be complete types where this is instantiated, since the base-class
// test and the dynamic_cast need their definitions.
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<Ref<T>> {
    static std::string Kind() { return "component"; }
    static std::optional<std::string> Read(Ref<T>& out, const nlohmann::json& v, const RefResolver& r) {
        if (v.is_null()) {
            out.Reset();
            return std::nullopt;
        }
        std::string error;
        // The lambda captures nothing, so it converts to the plain function pointer
        // ResolveComponent takes. Through it the resolver can test a candidate against T without
        // being a template itself.
        Component* c = r.ResolveComponent(
            v, std::type_index(typeid(T)), [](Component* x) { return dynamic_cast<T*>(x) != nullptr; },
            error);
        if (!c) return error;
        // No second check is made here: the cast relies on the resolver having returned a
        // component that passes is_a.
        out = static_cast<T*>(c);
        return std::nullopt;
    }
    static nlohmann::json Write(const Ref<T>& in, const RefWriter& w) { return w.WriteComponent(in.Get()); }
};

template <>
struct FieldCodec<EventList> {
    static std::string Kind() { return "event"; }
    static std::optional<std::string> Read(EventList& out, const nlohmann::json& v, const RefResolver& r) {
        return ReadEventList(out, v, r);
    }
    static nlohmann::json Write(const EventList& in, const RefWriter& w) { return WriteEventList(in, w); }
};

// Enums are stored as their int value, so renumbering the enumerators changes the meaning of data
// already written.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static std::string Kind() { return "enum"; }
    static std::optional<std::string> Read(E& out, const nlohmann::json& v, const RefResolver&) {
        if (!v.is_number_integer()) return "expected the enumeration's number";
        out = static_cast<E>(v.get<int>());
        return std::nullopt;
    }
    static nlohmann::json Write(const E& in, const RefWriter&) { return static_cast<int>(in); }
};

template <class M>
struct FieldCodec<std::vector<M>> {
    // The names nest: a vector of vectors of float gives "list<list<float>>".
    static std::string Kind() { return "list<" + FieldCodec<M>::Kind() + ">"; }
    static std::optional<std::string> Read(std::vector<M>& out, const nlohmann::json& v,
                                           const RefResolver& r) {
        if (!v.is_array()) return "expected a list";
        // Elements are read into a new list that replaces `out` only at the end, so one bad
        // element leaves the old contents whole.
        std::vector<M> items(v.size());
        // The element's index goes in front of its own message: a wrong third string gives "/2:
        // expected a string", and inside an outer list's second entry that becomes "/1: /2:
        // expected a string".
        for (std::size_t i = 0; i < v.size(); ++i)
            if (auto error = FieldCodec<M>::Read(items[i], v[i], r))
                return "/" + std::to_string(i) + ": " + *error;
        out = std::move(items);
        return std::nullopt;
    }
    static nlohmann::json Write(const std::vector<M>& in, const RefWriter& w) {
        // Made an array explicitly because a default json value is null: an empty list must come
        // out as [], or Read would refuse it.
        nlohmann::json a = nlohmann::json::array();
        for (const auto& item : in) a.push_back(FieldCodec<M>::Write(item, w));
        return a;
    }
};

}  // namespace vn
