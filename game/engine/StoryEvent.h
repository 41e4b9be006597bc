#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace vn {

// One named run list of story lines, as a scene lists them: {"event_name": "Chara", "text_log": true,
// "runs": [["line", "line"], ["line"]]}. Each run ends with an end entry that is never shown, so line
// indices count it: the second run above starts at line 3.
struct StoryEvent {
    std::string event_name;
    bool text_log = false;
    std::vector<std::vector<std::string>> runs;

    // The text at that index; none for an end entry or an index outside the event.
    std::optional<std::string> Line(int index) const;
    // Whether the entry at that index ends a run (or lies past the last one).
    bool IsEnd(int index) const;
};

template <>
struct FieldCodec<StoryEvent> {
    static std::string Kind() { return "story_event"; }
    static std::optional<std::string> Read(StoryEvent& out, const nlohmann::json& v, const RefResolver& r);
    static nlohmann::json Write(const StoryEvent& in, const RefWriter& w);
};

}  // namespace vn
