#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/story/TextEvent.h"
#include "platform/core/FieldCodec.h"

namespace vn {

// Reads the authoring format of story text, one event per file under content/text/:
//   {"event_name": "Chara", "text_log": true, "parameters": [
//     {"character": "scissors_talk", "situation": "Single_Left", "text_position": 0,
//      "text_color": "#ffffff", "text": "鍵がかかっている。", "tags": [{"target": "鍵", "tag_code":
//      "[ffd040]"}]},
//     {"character": "End"}]}
// Characters and situations are written by member name (numbers are read too); every member of a
// line but `character` may be left out (None, 0, opaque white, "", no tags).
class TextEventLoader {
  public:
    // `error` says where: "/parameters/3/character: unknown character \"sisors_talk\"".
    static std::optional<TextEvent> Parse(const nlohmann::json& document, std::string& error);
    // content/text/<name>.json; `error` names the file.
    static std::optional<TextEvent> Load(const std::string& name, std::string& error);
};

// A scene lists its events by file ("Stage01/Intro") or writes one inline as an object. A listed file
// that is missing or broken is logged and stands as an empty event, so the scene still plays.
template <>
struct FieldCodec<TextEvent> {
    static std::string Kind() { return "text_event"; }
    static std::optional<std::string> Read(TextEvent& out, const nlohmann::json& v, const RefResolver& r);
    static nlohmann::json Write(const TextEvent& in, const RefWriter& w);
};

}  // namespace vn
