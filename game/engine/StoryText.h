#pragma once
#include <string>
#include <vector>

#include "game/engine/StoryEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace vn {

// The scene's story lines and the label they appear in. This one shows a line whole, at once; the
// story layer's typing text (speeds, tags, portraits, backlog) replaces it.
class StoryText : public Component {
  public:
    Ref<Label> text_labels;
    std::vector<StoryEvent> events;  // the scene's text events
    bool text_completed = true;      // no line is being typed
    std::string text_gimmic;         // gimmick code of the line last started
    std::string now_event;           // the event shown, "" when the text is closed

    const StoryEvent* FindEvent(const std::string& name) const;
    // Shows line `index` of `event`; a task, so a typing text can take its time.
    virtual Task ShowLine(std::string event, int index, bool skip);
    // Whether the entry at `index` ends the run (the line before it was the run's last).
    virtual bool IsRunEnd(const std::string& event, int index) const;
    virtual bool HasEvent(const std::string& name) const { return FindEvent(name) != nullptr; }
    virtual void StopScroll() {}
    void Close() { now_event.clear(); }
};

}  // namespace vn
