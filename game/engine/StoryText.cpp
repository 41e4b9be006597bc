/*
 * Finds a scene's events by name and puts their lines into the label.
 */
#include "game/engine/StoryText.h"

#include "platform/core/Log.h"

namespace vn {

// With duplicate names the first event wins.
const StoryEvent* StoryText::FindEvent(const std::string& name) const {
    for (const StoryEvent& e : events)
        if (e.event_name == name) return &e;
    return nullptr;
}

Task StoryText::ShowLine(std::string event, int index, bool) {
    // Cleared before the lookup, so a failed call leaves no old code behind; now_event and the
    // label keep their earlier values then.
    text_gimmic.clear();
    const StoryEvent* found = FindEvent(event);
    const auto line = found ? found->Line(index) : std::nullopt;
    if (!line) {
        Log::Warn("StoryText: no line " + std::to_string(index) + " in text event \"" + event + "\"");
        co_return;
    }
    now_event = event;
    if (Label* label = text_labels.Get()) label->SetText(*line);
    text_completed = true;
}

// An unknown event counts as ended, so a caller stepping through lines stops.
bool StoryText::IsRunEnd(const std::string& event, int index) const {
    const StoryEvent* found = FindEvent(event);
    return !found || found->IsEnd(index);
}

}  // namespace vn
