/*
 * Converts named enums and optional rectangles between scene JSON and C++ fields. Read returns
 * nullopt on success or a message saying what was expected, and it assigns the field only once the
 * input has passed its checks, so a failed read leaves the old value in place.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"
#include "platform/render/RenderBackend.h"

namespace vn {

// One row of an enum's name table, used for both reading and writing.
template <class E>
struct EnumName {
    E value;
    // Does not own its text, so the table must point at something lasting, such as a string
    // literal.
    std::string_view name;
};

// Scene files name UI enumerations ("ping_pong", "top_left") rather than numbering them. Each enum
// opts in with a `Names(E)` overload and `template <> struct FieldCodec<E> : NamedEnumCodec<E> {};`.
template <class E>
struct NamedEnumCodec {
    static std::string Kind() { return "enum"; }
    static std::optional<std::string> Read(E& out, const nlohmann::json& v, const RefResolver&) {
        // The argument only selects the overload by type; its value is not used.
        const auto names = Names(E{});
        if (v.is_string()) {
            for (const auto& n : names)
                if (n.name == v.get_ref<const std::string&>()) {
                    out = n.value;
                    return std::nullopt;
                }
        } else if (v.is_number_integer()) {
            // A number is accepted too, but only if it belongs to a listed value: for TweenStyle,
            // 2 reads the same as "ping_pong".
            for (const auto& n : names)
                if (static_cast<int>(n.value) == v.get<int>()) {
                    out = n.value;
                    return std::nullopt;
                }
        }
        std::string expected = "expected one of";
        for (const auto& n : names) expected += " \"" + std::string(n.name) + "\"";
        return expected;
    }
    static nlohmann::json Write(const E& in, const RefWriter&) {
        for (const auto& n : Names(E{}))
            if (n.value == in) return std::string(n.name);
        // A value with no row is written as its number, which Read then rejects until the table
        // lists it.
        return static_cast<int>(in);
    }
};

// An optional rectangle: null (none) or [x, y, w, h] with x, y its bottom-left corner.
template <>
struct FieldCodec<std::optional<RectF>> {
    static std::string Kind() { return "rect?"; }
    static std::optional<std::string> Read(std::optional<RectF>& out, const nlohmann::json& v,
                                           const RefResolver&) {
        if (v.is_null()) {
            out.reset();
            return std::nullopt;
        }
        float xywh[4];
        if (auto error = ReadFloats(xywh, 4, v)) return error;
        // Zero is allowed, so an empty rectangle stays distinct from null, which means no
        // rectangle.
        if (xywh[2] < 0 || xywh[3] < 0) return "expected a non-negative width and height";
        out = RectF{xywh[0], xywh[1], xywh[2], xywh[3]};
        return std::nullopt;
    }
    static nlohmann::json Write(const std::optional<RectF>& in, const RefWriter&) {
        if (!in) return nullptr;
        return {in->x, in->y, in->w, in->h};
    }
};

}  // namespace vn
