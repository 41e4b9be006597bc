/*
 * Turns the downloaded text into LineData entries and a state. Parse takes one line at a time:
 * Trim cleans it, Fields cuts it at "/", and the tag decides how the rest is stored or whether it
 * is refused. Any result but On leaves the lines empty; On guarantees a title, at least one line
 * between and a closing line, which the panel relies on.
 */
#include "game/questionnaire/QuestionnaireDefinition.h"

#include "platform/ui/Utf8.h"

namespace vn::UIQuestionnaire {

namespace {

// Also drops commas at the end, so "A,B," does not yield a third, empty answer. "$" becomes a line
// break only here, after the text was cut into lines, so it cannot split one.
std::string Trim(std::string_view line) {
    std::size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
    std::size_t last = line.size();
    while (last > first && std::string_view("\n\r ,\t").find(line[last - 1]) != std::string_view::npos)
        --last;
    std::string out;
    for (char c : line.substr(first, last - first)) {
        if (c == '$')
            out += '\n';
        else
            out += c;
    }
    return out;
}

bool StartsWebAddress(const std::string& text, std::size_t at) {
    return text.compare(at, 7, "http://") == 0 || text.compare(at, 8, "https://") == 0;
}

// Splits on "/", except inside a web address (up to the next space), so a question may hold one.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool in_address = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!in_address && StartsWebAddress(line, i)) in_address = true;
        // A "$" is already a line break here and ends an address too. Without such an end, the
        // rest of the line, later fields included, stays in the address.
        if (in_address && (c == ' ' || c == '\n' || c == '\t')) in_address = false;
        if (c == '/' && !in_address)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// "A,,B" gives three answers, the middle one empty; an empty field gives one empty answer.
std::vector<std::string> Answers(const std::string& field) {
    std::vector<std::string> answers(1);
    for (char c : field) {
        if (c == ',')
            answers.emplace_back();
        else
            answers.back() += c;
    }
    return answers;
}

}  // namespace

QuestionnaireDefinition QuestionnaireDefinition::Parse(std::string_view text) {
    QuestionnaireDefinition def;
    int number = 0;
    auto malformed = [&](const std::string& what) {
        def.state = State::Malformed;
        def.error = "line " + std::to_string(number) + ": " + what;
        def.lines.clear();
        return def;
    };
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string line = Trim(text.substr(at, end - at));
        at = end + 1;
        // Counted before the skip below, so errors give the position in the whole text, comments
        // and blank lines included.
        ++number;
        if (line.starts_with("//") || Utf8CodePointCount(line) < 2) continue;
        const std::vector<std::string> fields = Fields(line);
        const std::string& tag = fields[0];
        const std::string text_field = fields.size() > 1 ? fields[1] : "";
        if (tag == kSwitchTag) {
            // Off ends the parse at once and drops the lines read so far; any other text, or none,
            // switches on.
            if (text_field.find("オフ") != std::string::npos) {
                def.state = State::Off;
                def.lines.clear();
                return def;
            }
            def.state = State::On;
            continue;
        }
        if (fields.size() < 2) return malformed("\"" + line + "\" has no text after its tag");
        if (tag == kTitleTag || tag == kLastTag) {
            def.lines.emplace_back(tag, text_field, fields.size() > 2 ? fields[2] : std::string());
        } else if (tag == kInputSpaceTag) {
            def.lines.emplace_back(tag, text_field, std::vector<std::string>{""});
        } else {
            // Every tag not handled above, known or not, needs an answer list.
            if (fields.size() < 3 || fields[2].empty()) return malformed("\"" + line + "\" has no answers");
            def.lines.emplace_back(tag, text_field, Answers(fields[2]));
        }
    }
    if (def.state != State::On) {
        def.lines.clear();
        return def;
    }
    if (def.lines.size() < 3 || def.lines.front().Tag() != kTitleTag || def.lines.back().Tag() != kLastTag) {
        def.state = State::Malformed;
        def.error = "the title must come first and the closing line last, with questions between";
        def.lines.clear();
    }
    return def;
}

}  // namespace vn::UIQuestionnaire
