/*
 * Turns an authored line into markup and types it into a label one UTF-8 character at a time.
 * ShowLine sets portraits, colour and alignment, then either has TextSkipShow write the line
 * whole, or logs it and awaits TextScrollShow, which runs one TextScroll task for each part
 * between line feeds. Both paths get their text from TextRebuild and call StopScroll before they
 * write, so an older line lets go of the label first. They share text_completed, which is false
 * while a line is being typed and ends TextScroll's loop once it is true.
 */
#include "game/story/UI_Text.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Utf8.h"

namespace vn {

namespace {

// "[w0.2]" gives 0.2: the digits and dots of the tag, or 0 when they make no number.
double WaitOf(const std::string& segment) {
    std::string number;
    for (char c : segment)
        if ((c >= '0' && c <= '9') || c == '.') number += c;
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [ptr, ec] = std::from_chars(number.data(), end, value);
    // The whole collected text must parse: "[w0.2.5]" collects "0.2.5", parsing stops at the
    // second dot, and the wait is 0.
    if (number.empty() || ec != std::errc() || ptr != end || value < 0) return 0;
    return value;
}

void Append(Label& label, std::string_view piece) {
    label.SetText(label.text + std::string(piece));
}

// The text's side of the frame; the label's rect stays where it is.
void Align(Label& label, std::int32_t position) {
    // 0 is left, 1 centre, 2 right; with another value the label keeps the side the previous line
    // gave it.
    if (position < 0 || position > 2) return;
    const float pivot = float(position) * 0.5f;
    const float width = label.RectSize().x * label.transform().LocalScale().x;
    // Changing the pivot alone would shift the rect, so the position moves by the same share of
    // the width: from pivot 0 to 1 at width 400 it goes 400 to the right. Asking for the same side
    // again moves nothing.
    label.transform().SetLocalPosition(label.transform().LocalPosition() +
                                       Vec3{(pivot - label.pivot.x) * width, 0, 0});
    label.pivot.x = pivot;
    label.alignment = position == 0   ? LabelAlignment::Left
                      : position == 1 ? LabelAlignment::Center
                                      : LabelAlignment::Right;
}

}  // namespace

// The first event of that name wins. The pointer leads into stage_text, so it holds only until
// that list changes.
const TextEvent* UI_Text::FindTextEvent(const std::string& name) const {
    for (const TextEvent& e : stage_text)
        if (e.event_name == name) return &e;
    return nullptr;
}

void UI_Text::TextExport(const std::string& event_name) {
    const TextEvent* event = FindTextEvent(event_name);
    const Engine* engine = Engine::Current();
    if (!event || !engine) {
        Log::Warn("UI_Text: no text event \"" + event_name + "\" to export");
        return;
    }
    event->TextExport(engine->Options().data_dir);
}

bool UI_Text::HasEvent(const std::string& name) const {
    return FindTextEvent(name) != nullptr;
}

// An unknown event counts as ended, so a caller stepping through a run does not wait for lines
// that are not there.
bool UI_Text::IsRunEnd(const std::string& event, int index) const {
    const TextEvent* found = FindTextEvent(event);
    return !found || found->IsRunEnd(index);
}

Task UI_Text::ShowLine(std::string event, int index, bool skip) {
    const TextEvent* found = FindTextEvent(event);
    const TextParameter* line = found ? found->Line(index) : nullptr;
    // An End entry is refused like a missing line, before the portraits, now_event or the label
    // are touched.
    if (!line || line->character == SelectCharacter::End) {
        Log::Warn("UI_Text: text event \"" + event + "\" has no line " + std::to_string(index) + " to show");
        co_return;
    }
    TextCharacter(line->character, line->situation);
    now_event = event;
    text_labels->color = line->text_color;
    Align(*text_labels, line->text_position);
    if (skip) {
        TextSkipShow(text_labels.Get(), *found, index);
        co_return;
    }
    TextLog(*found, index);
    // The event goes in by value, so the typing coroutine keeps its own copy across its waits.
    co_await TextScrollShow(text_labels, *found, index);
}

void UI_Text::TextCharacter(SelectCharacter character, SelectSituation situation) {
    UI_Character* portraits = chara.Get();
    if (!portraits) return;
    using S = SelectSituation;
    struct Change {
        S situation;
        const char* hide;
        const char* show;
    };
    // Single and TextOnly ask for all portraits to be hidden first, Multi only for the one in its
    // own place, so speakers at the other places can stay. None hides nothing, and a situation
    // without a row changes nothing.
    static constexpr Change kChanges[] = {
        {S::None, nullptr, "None"},
        {S::Single_Left, "all", "Left"},
        {S::Single_Right, "all", "Right"},
        {S::Single_Center, "all", "Center"},
        {S::Multi_Left, "left", "Left"},
        {S::Multi_Right, "right", "Right"},
        {S::Multi_Center, "center", "Center"},
        {S::TextOnly, "all", "TextOnly"},
    };
    for (const Change& c : kChanges) {
        if (c.situation != situation) continue;
        if (c.hide) portraits->CharacterHide(c.hide);
        portraits->CharacterShow(character, c.show);
        return;
    }
}

void UI_Text::TextLog(const TextEvent& event, int index) {
    const TextParameter* line = event.Line(index);
    UI_BackLog* backlog = log.Get();
    if (!event.text_log || !line || !backlog) return;
    // System lines get an empty speaker. The others end in a colon, which stands alone when there
    // are no portraits to ask for a name.
    const std::string speaker = line->character == SelectCharacter::System
                                    ? std::string()
                                    : (chara ? chara->CharacterName(line->character) : std::string()) + ":";
    backlog->LogEntry(speaker, line->text);
}

// Collects byte ranges to decorate, then walks the text once and writes the codes around them. In
// "a red cat", target "red" with code "[ff0000]" marks 2 to 5 and gives "a [ff0000]red[-] cat".
std::string UI_Text::TextRebuild(const TextParameter& line, bool skip) {
    // Every tag marks places in the line as authored; the marks are worked in once at the end, so no
    // tag ever sees another tag's codes, and a repeated tag cannot grow the text.
    struct Mark {
        std::size_t begin, end;
        std::string open, close;
    };
    std::vector<Mark> marks;
    const std::string& text = line.text;
    for (const TextTag& tag : line.tags) {
        // A target "word/context" decorates the word only inside that context: "cat/black cat" in
        // "cat, black cat" finds the context at 5 and the word 6 further on, so it marks 11 to 14
        // and leaves the first "cat" plain. Without a slash the word is its own context.
        const std::size_t slash = tag.target.find('/');
        const std::string word = slash == std::string::npos ? tag.target : tag.target.substr(0, slash);
        const std::string context = slash == std::string::npos ? tag.target : tag.target.substr(slash + 1);
        // A code without "[" is no markup but the line's gimmick; the last such tag wins. Callers
        // clear text_gimmic first, so a line without one leaves it empty.
        if (tag.tag_code.find('[') == std::string::npos) {
            text_gimmic = tag.tag_code;
            continue;
        }
        const bool speed = tag.tag_code.find("[w") != std::string::npos;
        // Only TextScroll takes speed codes out of the text; a skipped line goes straight to the
        // label, where they would show.
        if (speed && skip) continue;
        // An empty search text matches everywhere and advances by nothing, so the loops below
        // would never end.
        if (word.empty() || context.empty()) {
            Log::Warn("UI_Text: tag \"" + tag.tag_code + "\" has no word to decorate in \"" + tag.target +
                      "\"");
            continue;
        }
        for (std::size_t at = text.find(context); at != std::string::npos;
             at = text.find(context, at + context.size())) {
            for (std::size_t w = context.find(word); w != std::string::npos;
                 w = context.find(word, w + word.size())) {
                const Mark mark{at + w, at + w + word.size(), tag.tag_code, speed ? "[/w]" : "[-]"};
                // Marks may nest but not cross, and the same mark twice is one.
                const bool clashes = std::any_of(marks.begin(), marks.end(), [&](const Mark& m) {
                    // The mark already in the list wins: after 0 to 4, a mark 2 to 6 is dropped,
                    // while 1 to 3 is kept inside it.
                    const bool same = m.begin == mark.begin && m.end == mark.end && m.open == mark.open;
                    const bool apart = m.end <= mark.begin || mark.end <= m.begin;
                    const bool nested = (m.begin <= mark.begin && mark.end <= m.end) ||
                                        (mark.begin <= m.begin && m.end <= mark.end);
                    return same || !(apart || nested);
                });
                if (!clashes) marks.push_back(mark);
            }
        }
    }
    // Outer marks open first and close last; between equals, the earlier tag is the outer one.
    std::stable_sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) {
        return a.begin != b.begin ? a.begin < b.begin : a.end > b.end;
    });
    std::string out;
    std::vector<const Mark*> open;
    std::size_t next = 0;
    // Runs one step past the last character so that marks ending there are closed too. Closing
    // comes before opening, so of the marks 0 to 3 and 3 to 5 the first ends before the second
    // starts. As marks never cross, the last one opened is the next to close.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        while (!open.empty() && open.back()->end == at) {
            out += open.back()->close;
            open.pop_back();
        }
        for (; next < marks.size() && marks[next].begin == at; ++next) {
            out += marks[next].open;
            open.push_back(&marks[next]);
        }
        if (at < text.size()) out += text[at];
    }
    return out;
}

// Gives at least one part, and empty ones are kept: "a\n\nb" becomes "a", "" and "b", so blank
// lines survive the typing.
std::vector<std::string> UI_Text::TextLineSplit(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

void UI_Text::StopScroll() {
    // Both steps are needed: stopping the task alone would look to TextScrollShow like a finished
    // part, and it would go on to the next one. The new serial tells it to return instead.
    ++line_serial_;
    typing_.Stop();
}

Task UI_Text::TextScroll(Ref<Label> label, std::string part) {
    double wait = default_wait;
    std::size_t at = 0;
    while (at < part.size() && !text_completed) {
        // Looked up anew for each step, since the label may have gone during the wait.
        Label* target = label.Get();
        if (!target) co_return;
        if (part[at] == '[') {
            const std::size_t close = part.find(']', at);
            // An unclosed "[" is no markup: it and the rest are typed as they stand.
            if (close != std::string::npos) {
                // Tags are taken whole and cost no wait of their own. "a[w0.2]b[/w]c" waits
                // default_wait after "a", 0.2 seconds after "b" and default_wait again after "c".
                const std::string segment = part.substr(at, close - at + 1);
                at = close + 1;
                if (segment.find("[w") != std::string::npos)
                    wait = WaitOf(segment);
                else if (segment.find("[/w") != std::string::npos)
                    wait = default_wait;
                else
                    Append(*target, segment);  // whole, so markup never shows half-typed
                continue;
            }
        }
        // Advancing by whole sequences keeps a multi-byte character from being shown in halves.
        const std::size_t length = Utf8SequenceLength(part, at);
        Append(*target, std::string_view(part).substr(at, length));
        at += length;
        co_await WaitSeconds(wait);
    }
}

Task UI_Text::TextScrollShow(Ref<Label> label, TextEvent event, int index) {
    // Must come before TextRebuild, which may set it for this line.
    text_gimmic.clear();
    const TextParameter* line = event.Line(index);
    if (!line) {
        Log::Warn("UI_Text: text event \"" + event.event_name + "\" has no line " + std::to_string(index));
        co_return;
    }
    const std::vector<std::string> parts = TextLineSplit(TextRebuild(*line, false));
    if (Label* target = label.Get()) target->SetText("");
    text_completed = false;
    // The serial is read after this call has raised it, so this line holds the new number and a
    // line still waiting sees that its own is outdated.
    StopScroll();
    const std::uint64_t serial = line_serial_;
    // The component may be destroyed during a wait, so self is checked before any member is used
    // again.
    const Ref<UI_Text> self(this);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        typing_ = StartTask(TextScroll(label, parts[i]), "TextScroll");
        co_await WaitUntil(
            [self, serial] { return !self || self->line_serial_ != serial || !self->typing_.IsRunning(); });
        // Leaves text_completed alone, as it now belongs to the line that took over.
        if (!self || line_serial_ != serial) co_return;
        // Puts back the line feed that the split removed; none follows the last part.
        if (i + 1 < parts.size())
            if (Label* target = label.Get()) Append(*target, "\n");
    }
    text_completed = true;
}

void UI_Text::TextSkipShow(Label* label, const TextEvent& event, int index) {
    text_gimmic.clear();
    const TextParameter* line = event.Line(index);
    if (!line) {
        Log::Warn("UI_Text: text event \"" + event.event_name + "\" has no line " + std::to_string(index));
        return;
    }
    const std::string text = TextRebuild(*line, true);
    if (label) label->SetText("");
    text_completed = false;
    // Typing has to stop before the whole text is written, or the old line could add its remaining
    // characters behind it.
    StopScroll();
    if (label) label->SetText(text);
    text_completed = true;
}

}  // namespace vn
