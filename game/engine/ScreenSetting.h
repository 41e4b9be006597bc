/*
 * Holds one screen entry and the codec that converts it to and from JSON. Reading checks the shape
 * first, then each member, and reports an error prefixed with the member's path.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/Object.h"

namespace vn {

// One side-by-side screen of a room, as a scene lists it: {"obj": "Rooms/Room0", "name": "..."}.
struct ScreenSetting {
    Ref<GameObject> obj;
    std::string name;
};

template <>
struct FieldCodec<ScreenSetting> {
    static std::string Kind() { return "screen_setting"; }
    static std::optional<std::string> Read(ScreenSetting& out, const nlohmann::json& v,
                                           const RefResolver& r) {
        if (!v.is_object()) return "expected {\"obj\", \"name\"}";
        // Filled locally and moved to out only at the end, so a failed read leaves out unchanged.
        ScreenSetting setting;
        // A missing "obj" is passed on as JSON null, which leaves the verdict to the reference
        // codec; a missing "name" just stays empty.
        if (auto error = FieldCodec<Ref<GameObject>>::Read(setting.obj, v.value("obj", nlohmann::json()), r))
            return "/obj: " + *error;
        if (v.contains("name"))
            if (auto error = FieldCodec<std::string>::Read(setting.name, v["name"], r))
                return "/name: " + *error;
        out = std::move(setting);
        return std::nullopt;
    }
    static nlohmann::json Write(const ScreenSetting& in, const RefWriter& w) {
        return {{"obj", FieldCodec<Ref<GameObject>>::Write(in.obj, w)}, {"name", in.name}};
    }
};

}  // namespace vn
