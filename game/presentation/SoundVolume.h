#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/FieldCodec.h"

namespace vn {

// Loudness and mute of one kind of sound (effects or music); a scene may set both.
struct SoundVolume {
    float vol = 1;
    bool mute = false;

    void Reset() { *this = SoundVolume{}; }
};

// In a scene: {"vol": 0.8, "mute": false}; a member left out keeps its default.
template <>
struct FieldCodec<SoundVolume> {
    static std::string Kind() { return "struct"; }
    static std::optional<std::string> Read(SoundVolume& out, const nlohmann::json& v, const RefResolver& r) {
        if (!v.is_object()) return "expected an object with vol and mute";
        SoundVolume value;
        for (const auto& [key, item] : v.items()) {
            std::optional<std::string> error;
            if (key == "vol")
                error = FieldCodec<float>::Read(value.vol, item, r);
            else if (key == "mute")
                error = FieldCodec<bool>::Read(value.mute, item, r);
            else
                error = "unknown member";
            if (error) return "/" + key + ": " + *error;
        }
        out = value;
        return std::nullopt;
    }
    static nlohmann::json Write(const SoundVolume& in, const RefWriter&) {
        return {{"vol", in.vol}, {"mute", in.mute}};
    }
};

}  // namespace vn
