#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace vn {

// One member of a plain struct that scene data fills in place, as {"member": value, ...}.
template <class T>
struct StructMember {
    std::string_view name;
    std::function<std::optional<std::string>(T&, const nlohmann::json&, const RefResolver&)> read;
    std::function<nlohmann::json(const T&, const RefWriter&)> write;
};

template <class T, class M>
StructMember<T> Member(std::string_view name, M T::*member) {
    return {name,
            [member](T& out, const nlohmann::json& v, const RefResolver& r) {
                return FieldCodec<M>::Read(out.*member, v, r);
            },
            [member](const T& in, const RefWriter& w) { return FieldCodec<M>::Write(in.*member, w); }};
}

// The panels group their objects in small structs (a toolbar's top bar, its move buttons); a struct opts
// in with `const std::vector<StructMember<T>>& Members(const T*)` and
// `template <> struct FieldCodec<T> : StructCodec<T> {};`. Members left out keep their defaults; an
// unknown one is an error, so a misspelt name in a scene is caught when it loads.
template <class T>
struct StructCodec {
    static std::string Kind() { return "struct"; }
    static std::optional<std::string> Read(T& out, const nlohmann::json& v, const RefResolver& r) {
        if (!v.is_object()) return "expected an object of members";
        T value{};
        const auto& members = Members(static_cast<const T*>(nullptr));
        for (auto& [key, item] : v.items()) {
            const StructMember<T>* found = nullptr;
            for (const auto& m : members)
                if (m.name == key) found = &m;
            if (!found) return "/" + key + ": unknown member";
            if (auto error = found->read(value, item, r)) return "/" + key + ": " + *error;
        }
        out = std::move(value);
        return std::nullopt;
    }
    static nlohmann::json Write(const T& in, const RefWriter& w) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& m : Members(static_cast<const T*>(nullptr)))
            out[std::string(m.name)] = m.write(in, w);
        return out;
    }
};

}  // namespace vn
