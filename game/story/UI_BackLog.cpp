#include "game/story/UI_BackLog.h"

#include <algorithm>

#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Utf8.h"

namespace vn {

void UI_BackLog::Awake() {
    if (!obj) obj = Owner();
}

void UI_BackLog::OnEnable() {
    FitIfChanged();
    view->ResetPosition();
}

void UI_BackLog::LogEntry(const std::string& speaker, const std::string& text) {
    Label* label = label_log.Get();
    label->SetText(speaker + "\n" + text + "\n\n" + label->text);
}

void UI_BackLog::ResizeHeight() {
    Label* label = label_log.Get();
    const int cell = label->font_size + int(label->spacing_x);
    // A label set up without a width or font still gets a height, one character per line.
    const int per_line = cell > 0 ? std::max(1, int(label->size.x) / cell) : 1;
    int lines = 1;
    int column = 0;
    const std::string& text = label->text;
    for (std::size_t at = 0; at < text.size(); at += Utf8SequenceLength(text, at)) {
        if (text[at] == '\n') {
            ++lines;
            column = 0;
        } else if (column + 1 >= per_line) {
            ++lines;
            column = 0;
        } else {
            ++column;
        }
    }
    label->size.y = float(lines) * (float(label->font_size) + label->spacing_y);
}

void UI_BackLog::Update() {
    FitIfChanged();
}

void UI_BackLog::FitIfChanged() {
    Label* label = label_log.Get();
    if (label->text == beforeText) return;
    ResizeHeight();
    // The label is what the player drags to scroll, so its touch area follows its size.
    if (auto* touch = label->Owner()->GetComponent<BoxCollider2D>()) {
        touch->size = label->size;
        touch->offset = {(0.5f - label->pivot.x) * label->size.x, (0.5f - label->pivot.y) * label->size.y};
    }
    beforeText = label->text;
}

}  // namespace vn
