/*
 * Looks up story lines by one running index across all runs, and converts events to and from JSON.
 */
#include "game/engine/StoryEvent.h"

namespace vn {

std::optional<std::string> StoryEvent::Line(int index) const {
    if (index < 0) return std::nullopt;
    for (const auto& run : runs) {
        if (index < int(run.size())) return run[std::size_t(index)];
        if (index == int(run.size())) return std::nullopt;
        // Skips the run and its end entry. With runs of two lines and one line, index 3 becomes 0
        // in the second run, while index 2 is the first run's end.
        index -= int(run.size()) + 1;
    }
    return std::nullopt;
}

// Negative indices and those past the last run count as ends too.
bool StoryEvent::IsEnd(int index) const {
    return !Line(index).has_value();
}

std::optional<std::string> FieldCodec<StoryEvent>::Read(StoryEvent& out, const nlohmann::json& v,
                                                        const RefResolver& r) {
    if (!v.is_object()) return "expected {\"event_name\", \"runs\"}";
    // Read into a local, so an error leaves out as it was. Only "event_name" is always checked;
    // without "text_log" or "runs" the defaults remain.
    StoryEvent event;
    if (auto error =
            FieldCodec<std::string>::Read(event.event_name, v.value("event_name", nlohmann::json()), r))
        return "/event_name: " + *error;
    if (v.contains("text_log"))
        if (auto error = FieldCodec<bool>::Read(event.text_log, v["text_log"], r))
            return "/text_log: " + *error;
    if (v.contains("runs"))
        if (auto error = FieldCodec<std::vector<std::vector<std::string>>>::Read(event.runs, v["runs"], r))
            return "/runs" + *error;
    out = std::move(event);
    return std::nullopt;
}

nlohmann::json FieldCodec<StoryEvent>::Write(const StoryEvent& in, const RefWriter& w) {
    return {{"event_name", in.event_name},
            {"text_log", in.text_log},
            {"runs", FieldCodec<std::vector<std::vector<std::string>>>::Write(in.runs, w)}};
}

}  // namespace vn
