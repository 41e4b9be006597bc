/*
 * Turns story text from JSON into TextEvent values and back. Load reads and parses a file and
 * hands the document to Parse, which goes down through ReadLine to ReadTag, filling the structs in
 * place. The helpers share one ParseError: the first problem records its place and reason, and
 * false passes up until Parse returns nullopt. The FieldCodec picks between an inline object and a
 * file name, and `source` remembers which it was, so that Write can give back the same form.
 */
#include "game/story/TextEventLoader.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace vn {

namespace {

using nlohmann::json;

// Records a problem and returns false, so `return fail(...)` both reports and stops. It holds a
// reference to the caller's string, which must outlive it, and a second call would overwrite the
// first message.
class ParseError {
  public:
    explicit ParseError(std::string& out) : out_(out) {}
    bool operator()(const std::string& pointer, const std::string& what) {
        // An empty pointer stands for the document itself and is shown as "/".
        out_ = (pointer.empty() ? "/" : pointer) + ": " + what;
        return false;
    }

  private:
    std::string& out_;
};

// Rejects keys outside the list, so a misspelt optional key is reported instead of quietly leaving
// its default in place. Callers check that the value is an object first.
bool OnlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& pointer,
              ParseError& fail) {
    for (auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* k : keys) known = known || key == k;
        if (!known) return fail(pointer + "/" + key, "unknown member");
    }
    return true;
}

// A missing key counts as success and leaves `out` untouched, so the struct's default stands. A
// key that is present must hold a string; null is refused.
bool ReadString(const json& object, const char* key, std::string& out, const std::string& pointer,
                ParseError& fail) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return fail(pointer + "/" + key, "expected a string");
    out = it->get<std::string>();
    return true;
}

// Accepts a listed name or its number, by trying each entry of Names in turn. A number that no
// entry has fails like an unknown name, so no unnamed value gets into the enum from here. A
// missing key keeps the default, as in ReadString.
template <class E>
bool ReadNamed(const json& object, const char* key, E& out, const char* what, const std::string& pointer,
               ParseError& fail) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    for (const auto& n : Names(E{})) {
        if ((it->is_string() && it->get<std::string>() == n.name) ||
            (it->is_number_integer() && it->get<int>() == static_cast<int>(n.value))) {
            out = n.value;
            return true;
        }
    }
    return fail(pointer + "/" + key, std::string("unknown ") + what + " " + it->dump());
}

// Checks a tag against the line it decorates, so `text` must already hold the line's final text.
bool ReadTag(const json& entry, TextTag& tag, const std::string& text, const std::string& pointer,
             ParseError& fail) {
    if (!entry.is_object()) return fail(pointer, "expected {\"target\", \"tag_code\"}");
    if (!OnlyKeys(entry, {"target", "tag_code"}, pointer, fail) ||
        !ReadString(entry, "target", tag.target, pointer, fail) ||
        !ReadString(entry, "tag_code", tag.tag_code, pointer, fail))
        return false;
    // A tag that finds nothing to act on is an authoring slip that would show on screen as a plain or
    // garbled line; it is caught here, where the file and place can still be named.
    const std::size_t slash = tag.target.find('/');
    // The first slash splits the target: "key/red key" gives the word "key" in the passage "red
    // key". Without a slash the word is its own passage. "key/" leaves an empty passage and fails
    // the next test but one, since the word cannot occur in it.
    const std::string word = tag.target.substr(0, slash);
    const std::string context = slash == std::string::npos ? word : tag.target.substr(slash + 1);
    if (word.empty()) return fail(pointer + "/target", "missing: the word the tag is for");
    if (context.find(word) == std::string::npos)
        return fail(pointer + "/target",
                    "\"" + word + "\" does not occur in its passage \"" + context + "\"");
    if (text.find(context) == std::string::npos)
        return fail(pointer + "/target", "\"" + context + "\" does not occur in the line");
    const std::string& code = tag.tag_code;
    if (code.empty()) return fail(pointer + "/tag_code", "missing");
    // A code containing "[" must be exactly one bracket pair around everything. "[ff4040]" passes,
    // its first "]" being at index 7 of 8 characters; "[w0.2]key" fails because "]" is at 5 and
    // the last index is 8. A plain code such as "get_passcase" skips this test.
    if (code.find('[') != std::string::npos &&
        (code.front() != '[' || code.find(']') != code.size() - 1 || code.find('[', 1) != std::string::npos))
        return fail(
            pointer + "/tag_code",
            "\"" + code + "\" is not one code in brackets (a passage belongs in the target, after \"/\")");
    return true;
}

bool ReadLine(const json& entry, TextParameter& line, const std::string& pointer, ParseError& fail) {
    if (!entry.is_object()) return fail(pointer, "expected a line object");
    if (!OnlyKeys(entry, {"character", "situation", "text_position", "text_color", "text", "tags"}, pointer,
                  fail))
        return false;
    // `character` is the one required key because TextParameter defaults to End: a line that
    // forgot it would otherwise close the run without a word.
    if (!entry.contains("character")) return fail(pointer, "missing \"character\" (\"End\" closes a run)");
    if (!ReadNamed(entry, "character", line.character, "character", pointer, fail) ||
        !ReadNamed(entry, "situation", line.situation, "situation", pointer, fail) ||
        !ReadString(entry, "text", line.text, pointer, fail))
        return false;
    if (auto it = entry.find("text_position"); it != entry.end()) {
        if (!it->is_number_integer()) return fail(pointer + "/text_position", "expected 0, 1 or 2");
        line.text_position = it->get<std::int32_t>();
    }
    if (auto it = entry.find("text_color"); it != entry.end())
        if (auto e = ReadColor(line.text_color, *it)) return fail(pointer + "/text_color", *e);
    // Tags are read last because ReadTag searches line.text, which is filled above. A line with
    // tags but no text therefore fails. The list is sized first so that each tag is filled in
    // place, and the index goes into the pointer, as in "/parameters/3/tags/0/target".
    if (auto it = entry.find("tags"); it != entry.end()) {
        if (!it->is_array()) return fail(pointer + "/tags", "expected a list");
        line.tags.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i)
            if (!ReadTag((*it)[i], line.tags[i], line.text, pointer + "/tags/" + std::to_string(i), fail))
                return false;
    }
    return true;
}

// An End entry is written as its character alone, so other values set on it are not kept. Other
// lines get their fields written out even where they equal the defaults.
json WriteLine(const TextParameter& line) {
    json out = {{"character", std::string(MemberName(line.character))}};
    if (line.character == SelectCharacter::End) return out;
    // A situation with no listed name is left out, and ReadNamed then leaves the default None when
    // the line is read again.
    for (const auto& n : Names(SelectSituation{}))
        if (n.value == line.situation) out["situation"] = std::string(n.name);
    out["text_position"] = line.text_position;
    out["text_color"] = {line.text_color.r, line.text_color.g, line.text_color.b, line.text_color.a};
    out["text"] = line.text;
    json tags = json::array();
    for (const TextTag& t : line.tags) tags.push_back({{"target", t.target}, {"tag_code", t.tag_code}});
    out["tags"] = std::move(tags);
    return out;
}

}  // namespace

// `error` is written only on failure. A document without "parameters" is accepted and gives an
// event with no lines.
std::optional<TextEvent> TextEventLoader::Parse(const json& document, std::string& error) {
    ParseError fail(error);
    if (!document.is_object()) {
        fail("", "expected {\"event_name\", \"text_log\", \"parameters\"}");
        return std::nullopt;
    }
    TextEvent event;
    if (!OnlyKeys(document, {"event_name", "text_log", "parameters"}, "", fail) ||
        !ReadString(document, "event_name", event.event_name, "", fail))
        return std::nullopt;
    if (event.event_name.empty()) {
        fail("/event_name", "missing: stage code starts an event by its name");
        return std::nullopt;
    }
    if (auto it = document.find("text_log"); it != document.end()) {
        if (!it->is_boolean()) {
            fail("/text_log", "expected true or false");
            return std::nullopt;
        }
        event.text_log = it->get<bool>();
    }
    if (auto it = document.find("parameters"); it != document.end()) {
        if (!it->is_array()) {
            fail("/parameters", "expected a list of lines");
            return std::nullopt;
        }
        event.parameters.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i)
            if (!ReadLine((*it)[i], event.parameters[i], "/parameters/" + std::to_string(i), fail))
                return std::nullopt;
    }
    // This is only a warning because TextEvent::IsRunEnd treats the index past the last entry as
    // closed.
    if (!event.parameters.empty() && event.parameters.back().character != SelectCharacter::End)
        Log::Warn("text event \"" + event.event_name + "\": the last run has no End entry; it ends there");
    return event;
}

std::optional<TextEvent> TextEventLoader::Load(const std::string& name, std::string& error) {
    const std::string file = "text/" + name + ".json";
    const auto text = Resources::ReadText(file);
    if (!text) {
        error = file + ": cannot be read";
        return std::nullopt;
    }
    // The false turns exceptions off, so malformed text comes back as a discarded value to test
    // for instead of a throw.
    const json document = json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        error = file + ": not valid JSON";
        return std::nullopt;
    }
    // Parse knows only the place inside the document, so its message is kept apart and the file
    // put in front: "text/Stage01/Intro.json: /text_log: expected true or false".
    std::string where;
    auto event = Parse(document, where);
    if (!event) {
        error = file + ": " + where;
        return std::nullopt;
    }
    // Parse leaves `source` empty; setting it here is what marks the event as coming from a file.
    event->source = name;
    return event;
}

// The two forms fail differently: a bad inline object is returned as an error and leaves `out`
// unchanged, while a bad file is logged and counts as read.
std::optional<std::string> FieldCodec<TextEvent>::Read(TextEvent& out, const json& v, const RefResolver&) {
    if (v.is_object()) {
        std::string error;
        auto event = TextEventLoader::Parse(v, error);
        if (!event) return error;
        out = std::move(*event);
        return std::nullopt;
    }
    if (!v.is_string()) return "expected a text file name (\"Stage01/Intro\") or an event object";
    std::string error;
    auto event = TextEventLoader::Load(v.get<std::string>(), error);
    if (!event) {
        Log::Error("text event " + error + "; the scene goes on without it");
        // The empty event replaces whatever `out` held, but keeps the file name so that Write
        // still puts the reference back and not an empty inline event.
        out = TextEvent{};
        out.source = v.get<std::string>();
        return std::nullopt;
    }
    out = std::move(*event);
    return std::nullopt;
}

// An event with a source is written as its name only, so changes made to its lines in memory do
// not reach the output. Clearing `source` makes it inline.
json FieldCodec<TextEvent>::Write(const TextEvent& in, const RefWriter&) {
    if (!in.source.empty()) return in.source;
    json lines = json::array();
    for (const TextParameter& p : in.parameters) lines.push_back(WriteLine(p));
    return {{"event_name", in.event_name}, {"text_log", in.text_log}, {"parameters", std::move(lines)}};
}

}  // namespace vn
