#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/engine/StoryText.h"
#include "game/story/SelectSituation.h"
#include "game/story/TextEvent.h"
#include "game/story/UI_BackLog.h"
#include "game/story/UI_Character.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/Label.h"

namespace vn {

// Types the lines of the scene's text events into the text frame's label, character by character,
// with their colour and speed tags, and puts up the speakers' portraits; a tap shows the rest of a
// line at once. The scene controller drives it through the story text port: `now_event` names the
// event shown ("" when closed), `text_completed` and `text_gimmic` are the port's.
class UI_Text : public StoryText {
  public:
    float default_wait = 0.01f;  // seconds after each typed character
    std::vector<TextEvent> stage_text;
    // None for a frame without portraits or without a backlog; the text frame's prefab leaves both
    // to the scene that places it.
    Ref<UI_Character> chara;
    Ref<UI_BackLog> log;

    const TextEvent* FindTextEvent(const std::string& name) const;
    // Developer export of one of the scene's events into the data folder (a button in a test scene).
    void TextExport(const std::string& event_name);

    // One line of a run as the scene controller starts it: portraits, colour and alignment, then the
    // line typed (or shown whole when skipping). Starting a line of a logged event puts it in the
    // backlog; a skip does not log it again.
    Task ShowLine(std::string event, int index, bool skip) override;
    bool HasEvent(const std::string& name) const override;
    bool IsRunEnd(const std::string& event, int index) const override;
    void TextCharacter(SelectCharacter character, SelectSituation situation);
    void TextLog(const TextEvent& event, int index);

    // Types line `index` of `event`; ends when the line is complete, or early when another line or a
    // skip takes over the label.
    Task TextScrollShow(Ref<Label> label, TextEvent event, int index);
    // Shows line `index` whole: colour codes kept, typing speeds dropped.
    void TextSkipShow(Label* label, const TextEvent& event, int index);
    // Stops the line being typed; it adds nothing more to the label.
    void StopScroll() override;
    // The line's text with its tags worked in; sets `text_gimmic` from a plain tag code.
    std::string TextRebuild(const TextParameter& line, bool skip);
    static std::vector<std::string> TextLineSplit(const std::string& text);
    // Types one part (no line feeds) of an expanded line.
    Task TextScroll(Ref<Label> label, std::string part);

  private:
    // Moves on whenever a line starts, so a line that lost the label stops adding to it.
    std::uint64_t line_serial_ = 0;
    TaskHandle typing_;
};

}  // namespace vn
