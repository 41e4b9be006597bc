/*
 * Turns the text of a playthrough script into a list of steps. ParseScript reads line by line:
 * SplitWords cuts a line into words, the first word and the word count choose the kind of step,
 * and ReadConditionStep handles the steps that carry a condition. That helper relies on
 * ReadCondition, which reports how many words it used, so whatever remains can be read as a time
 * limit. Errors travel up as plain text, and ParseScript puts the line number in front. Nothing is
 * run here, and names of objects or scenes are not checked.
 */
#include "platform/player/Script.h"

#include <charconv>
#include <sstream>

namespace vn {

namespace {

// Limits in seconds for a step that names none; a number written after the condition replaces
// them.
constexpr double kDefaultUntilSeconds = 10;
constexpr double kDefaultTapUntilSeconds = 60;

// The number must fill the whole word, so "1.5" is read but "1.5s" gives nullopt. from_chars
// ignores the locale, so the decimal separator is a point on every machine.
std::optional<double> Number(const std::string& word) {
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return v;
}

// Digits, one lowercase x, digits: "1280x720" passes, while "x720", "1280x" and "1x2x3" fail, the
// last because its second x is not a digit.
bool IsPictureSize(const std::string& word) {
    const auto x = word.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (i != x && (word[i] < '0' || word[i] > '9')) return false;
    return true;
}

// A request's trailing FIELD=VALUE words from words[at...]; returns how many it took.
std::size_t ReadFields(const std::vector<std::string>& words, std::size_t at, Condition& out) {
    std::size_t used = 0;
    for (std::size_t i = at; i < words.size(); ++i, ++used) {
        // The first word without a name before '=' ends the fields and stays unread, which lets a
        // time limit follow them. Only the first '=' splits, so "q=a=b" is field q with value
        // "a=b".
        const auto equals = words[i].find('=');
        if (equals == std::string::npos || equals == 0) break;
        out.fields.emplace_back(words[i].substr(0, equals), words[i].substr(equals + 1));
    }
    return used;
}

// Reads a condition from words[at...]; returns how many words it took, 0 on error.
std::size_t ReadCondition(const std::vector<std::string>& words, std::size_t at, Condition& out,
                          std::string& error) {
    if (at >= words.size()) {
        error = "a condition is missing";
        return 0;
    }
    struct Form {
        const char* word;
        Condition::Kind kind;
        int args;
    };
    static const Form kForms[] = {
        {"scene", Condition::Kind::Scene, 1},       {"active", Condition::Kind::Active, 1},
        {"inactive", Condition::Kind::Inactive, 1}, {"text", Condition::Kind::Text, 1},
        {"pref", Condition::Kind::Pref, 2},         {"db", Condition::Kind::Db, 2},
        {"log", Condition::Kind::Log, 1},           {"music", Condition::Kind::Music, 1},
        {"sound", Condition::Kind::Sound, 1},       {"request", Condition::Kind::Request, 2},
        {"opened", Condition::Kind::Opened, 1},     {"file", Condition::Kind::File, 1}};
    for (const Form& f : kForms) {
        if (words[at] != f.word) continue;
        // The last argument sits at at + args and must exist. For "expect pref volume" that is 1 +
        // 2 = 3 with three words, so it is refused.
        if (at + f.args >= words.size()) {
            error = std::string("\"") + f.word + "\" needs " + (f.args == 1 ? "one value" : "two values");
            return 0;
        }
        out.kind = f.kind;
        out.a = words[at + 1];
        if (f.args == 2) out.b = words[at + 2];
        std::size_t used = 1 + f.args;
        if (f.kind == Condition::Kind::Request) {
            if (out.b.empty() || out.b[0] != '/') {
                error = "\"request\" needs a METHOD and a PATH starting with /";
                return 0;
            }
            // With "until request POST /buy item=3 5", used is 3 here and becomes 4, leaving the 5
            // for the caller to read as the limit.
            used += ReadFields(words, at + used, out);
        } else if (f.kind == Condition::Kind::File && at + used < words.size() &&
                   IsPictureSize(words[at + used])) {
            // The size is optional and recognised by its shape alone. In "until file a.png 5" the
            // 5 does not match, so it remains a time limit.
            out.b = words[at + used++];
        }
        return used;
    }
    error = "unknown condition \"" + words[at] + "\"";
    return 0;
}

// A condition at words[at...], then an optional time limit when `limit_allowed`.
bool ReadConditionStep(const std::vector<std::string>& words, std::size_t at, double default_limit,
                       bool limit_allowed, Step& step, std::string& error) {
    Condition c;
    const std::size_t used = ReadCondition(words, at, c, error);
    // Zero can stand for failure because a condition that was read takes at least two words, its
    // keyword and one value.
    if (!used) return false;
    step.condition = c;
    step.seconds = default_limit;
    const std::size_t rest = at + used;
    if (rest == words.size()) return true;
    const auto limit = Number(words[rest]);
    // One further word is accepted, and only if it is a number and the step takes a limit. "expect
    // scene Title 5" therefore fails, while "until scene Title 5" waits up to 5 seconds.
    if (!limit_allowed || !limit || rest + 1 < words.size()) {
        error = limit_allowed ? "expected at most a time limit after the condition"
                              : "unexpected words after the condition";
        return false;
    }
    step.seconds = *limit;
    return true;
}

}  // namespace

// Gives the condition in roughly the script's own spelling, for use in messages. Inner quotes are
// not escaped again, so the text is meant for reading rather than parsing.
std::string Condition::Describe() const {
    switch (kind) {
        case Kind::Scene:
            return "scene " + a;
        case Kind::Active:
            return "active " + a;
        case Kind::Inactive:
            return "inactive " + a;
        case Kind::Text:
            return "text \"" + a + "\"";
        case Kind::Pref:
            return "pref " + a + " " + b;
        case Kind::Db:
            return "db \"" + a + "\" " + b;
        case Kind::Log:
            return "log \"" + a + "\"";
        case Kind::Music:
            return "music " + a;
        case Kind::Sound:
            return "sound " + a;
        case Kind::Request: {
            std::string text = "request " + a + " " + b;
            for (const auto& [field, value] : fields) text += " " + field + "=" + value;
            return text;
        }
        case Kind::Opened:
            return "opened \"" + a + "\"";
        case Kind::File:
            return "file " + a + (b.empty() ? "" : " " + b);
    }
    return "?";
}

std::optional<std::vector<std::string>> SplitWords(const std::string& line, std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        // Counting '\r' as a blank lets files with Windows line ends parse, since getline leaves
        // it on the line.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word begins, so "a#b" stays one word and a quoted "#1" keeps its
        // sign.
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // The character after a backslash is taken as it stands, so \" does not close the
                // quote and \n yields a plain n.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) {
                error = "a quote is not closed";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // An empty pair of quotes arrives here as an empty word and is kept, which is how a script
        // can store or expect an empty value.
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<Script> ParseScript(const std::string& text, std::string& error) {
    Script script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::string error_text;
    // Captures the line counter by reference, so the message names the line being read at the time
    // of the call.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the numbers match those in an
        // editor.
        ++number;
        std::string split_error;
        auto words = SplitWords(line, split_error);
        if (!words) return fail(split_error);
        if (words->empty()) continue;
        const auto& w = *words;
        Step step;
        step.line = number;
        const std::string& verb = w[0];
        // Gives nullopt for a missing word as well as for one that is not a number.
        auto number_at = [&](std::size_t i) { return i < w.size() ? Number(w[i]) : std::nullopt; };
        // Each branch checks the word count along with the verb, so a wrong count falls through to
        // the "cannot read" error at the end. "tap 100 200" is a point, whereas "tap 100" taps an
        // object named 100.
        if (verb == "start" && w.size() == 2) {
            step.kind = Step::Kind::Start;
            step.name = w[1];
        } else if (verb == "tap" && w.size() == 3 && number_at(1) && number_at(2)) {
            step.kind = Step::Kind::TapPoint;
            step.x = float(*number_at(1));
            step.y = float(*number_at(2));
        } else if (verb == "tap" && w.size() == 2) {
            step.kind = Step::Kind::Tap;
            step.name = w[1];
        } else if (verb == "tap" && w.size() >= 4 && w[2] == "until") {
            step.kind = Step::Kind::TapUntil;
            step.name = w[1];
            if (!ReadConditionStep(w, 3, kDefaultTapUntilSeconds, true, step, error_text))
                return fail(error_text);
        } else if (verb == "drag" && w.size() == 5 && number_at(2) && number_at(3) && number_at(4)) {
            step.kind = Step::Kind::Drag;
            step.name = w[1];
            step.x = float(*number_at(2));
            step.y = float(*number_at(3));
            step.seconds = *number_at(4);
        } else if (verb == "wait" && w.size() == 2 && number_at(1) && *number_at(1) >= 0) {
            step.kind = Step::Kind::Wait;
            step.seconds = *number_at(1);
        } else if ((verb == "until" || verb == "expect") && w.size() >= 2) {
            step.kind = verb == "until" ? Step::Kind::Until : Step::Kind::Expect;
            if (!ReadConditionStep(w, 1, kDefaultUntilSeconds, verb == "until", step, error_text))
                return fail(error_text);
        } else if (verb == "store" && w.size() == 3) {
            step.kind = Step::Kind::Store;
            step.name = w[1];
            step.value = w[2];
        } else if (verb == "type" && w.size() == 2) {
            step.kind = Step::Kind::Type;
            step.value = w[1];
        } else if ((verb == "screenshot" || verb == "replay") && w.size() == 2) {
            step.kind = verb == "screenshot" ? Step::Kind::Screenshot : Step::Kind::Replay;
            step.name = w[1];
        } else {
            return fail("cannot read \"" + line + "\"");
        }
        script.steps.push_back(std::move(step));
    }
    // A text with no steps still succeeds and gives an empty script, which callers can tell from
    // the nullopt of an error.
    return script;
}

}  // namespace vn
