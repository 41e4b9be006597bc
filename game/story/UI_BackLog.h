#pragma once
#include <string>

#include "game/engine/PanelView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace vn {

// The backlog panel: every logged line as one text, newest first, in a scroll view whose label grows
// to fit the text. It sits on the panel object itself, so opening the panel brings it to the top.
class UI_BackLog : public PanelView {
  public:
    Ref<Label> label_log;
    Ref<ScrollView> view;
    Ref<GameObject> close;
    std::string beforeText;  // the log as it was when the height was last fitted

    void BackLogActive(bool active) { Show(active); }
    // Puts an entry in front: the speaker part ("はさみ:", "" for narration), the raw line, a blank line.
    void LogEntry(const std::string& speaker, const std::string& text);
    // Height = lines x (font size + line spacing), the lines counted the way the frame wraps them.
    void ResizeHeight();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void FitIfChanged();
};

}  // namespace vn
