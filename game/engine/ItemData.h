/*
 * Holds one item's id and text and converts them to and from JSON; a failed read returns a message
 * that starts with the path of the bad field.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/core/FieldCodec.h"

namespace vn {

// One item's description: {"sprite_name": "item_key_01", "text": "..."}.
struct ItemData {
    std::string sprite_name;  // the item id
    std::string text;         // shown when the item is inspected
};

template <>
struct FieldCodec<ItemData> {
    static std::string Kind() { return "item_data"; }
    static std::optional<std::string> Read(ItemData& out, const nlohmann::json& v, const RefResolver& r) {
        if (!v.is_object()) return "expected {\"sprite_name\", \"text\"}";
        // Filled as a local and moved out only at the end, so a failed read leaves the caller's
        // item unchanged.
        ItemData data;
        // A missing sprite_name reaches the string codec as null, whereas a missing text is
        // skipped and stays empty.
        if (auto error =
                FieldCodec<std::string>::Read(data.sprite_name, v.value("sprite_name", nlohmann::json()), r))
            return "/sprite_name: " + *error;
        if (v.contains("text"))
            if (auto error = FieldCodec<std::string>::Read(data.text, v["text"], r))
                return "/text: " + *error;
        out = std::move(data);
        return std::nullopt;
    }
    static nlohmann::json Write(const ItemData& in, const RefWriter&) {
        return {{"sprite_name", in.sprite_name}, {"text", in.text}};
    }
};

}  // namespace vn
