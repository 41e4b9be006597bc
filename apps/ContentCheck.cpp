/*
 * Checks the game's content against itself and against the C++ source, and returns what does not
 * fit as a list of findings. The constructor gathers the sound and room names that later checks
 * look up. CheckAll goes through scenes, prefabs, texts, hint sheets, the sound list, the sources
 * and the button table. For a scene, CheckScene builds the objects and finds the stage's source by
 * its type name; CheckBuiltScene then compares the two, searching the source with regular
 * expressions once the functions that nothing reaches are blanked out.
 */
#include "apps/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "game/app/SeedSplitter.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameManager.h"
#include "game/engine/ScreenManager.h"
#include "game/engine/ToolbarView.h"
#include "game/engine/UpscreenManager.h"
#include "game/story/TextEventLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace vn {

namespace {

namespace fs = std::filesystem;

// Nullopt means the file could not be opened, while an empty file gives an empty string, so
// callers can tell the two apart. Binary mode keeps the bytes as they are on disk, so offsets
// count the file's own characters.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns paths relative to dir with forward slashes, such as "Stage01/Intro.json" in a recursive
// search. They are sorted because directory iterators promise no order, and without it the
// findings could change places from one run to the next. A missing folder gives an empty list and
// no error.
std::vector<std::string> JsonFiles(const fs::path& dir, bool recursive) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    auto add = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back(fs::relative(entry.path(), dir).generic_string());
    };
    if (recursive)
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) add(entry);
    else
        for (const auto& entry : fs::directory_iterator(dir, ec)) add(entry);
    std::sort(out.begin(), out.end());
    return out;
}

std::string LineOf(const std::string& text, std::size_t offset) {
    return "line " + std::to_string(1 + std::count(text.begin(), text.begin() + long(offset), '\n'));
}

void Walk(GameObject* o, const std::function<void(GameObject*)>& visit) {
    visit(o);
    for (GameObject* child : o->Children()) Walk(child, visit);
}

template <class T>
T* FindComponent(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots)
        for (T* c : root->GetComponentsInChildren<T>(true)) return c;
    return nullptr;
}

bool Below(const GameObject* o, const GameObject* ancestor) {
    for (const GameObject* p = o; p; p = p->Parent())
        if (p == ancestor) return true;
    return false;
}

// The text of a member function's body, `void Type::Name(...) { ... }`, and where it begins.
std::optional<std::pair<std::size_t, std::string>> FunctionBody(const std::string& source,
                                                                const std::string& type,
                                                                const std::string& name) {
    // Matches a head whose parameter list has no inner parentheses, up to and including the
    // opening brace, hence the minus one for open. Braces are then counted until the depth is back
    // at 0: for "void A::F() { if (x) { y(); } }" it goes 1, 2, 1, 0, and the body ends at the
    // last brace.
    const std::regex head(type + "::" + name + R"(\([^)]*\)\s*(const\s*)?\{)");
    std::smatch m;
    if (!std::regex_search(source, m, head)) return std::nullopt;
    const std::size_t open = std::size_t(m.position(0) + m.length(0)) - 1;
    int depth = 0;
    for (std::size_t i = open; i < source.size(); ++i) {
        if (source[i] == '{') ++depth;
        if (source[i] == '}' && --depth == 0) return std::make_pair(open, source.substr(open, i - open + 1));
    }
    return std::nullopt;
}

// The scene document's listed text events ("Stage01/Intro") with where they are listed.
std::vector<std::pair<std::string, std::string>> ListedTexts(const nlohmann::json& node,
                                                             const std::string& path) {
    // Builds the place on the way down, in the style of a JSON pointer:
    // {"a":[{"stage_text":["Stage01/Intro"]}]} gives the pair "Stage01/Intro" and
    // "/a/0/stage_text/0". Entries that are not strings are passed over but still count in the
    // index.
    std::vector<std::pair<std::string, std::string>> out;
    if (node.is_object()) {
        if (node.contains("stage_text") && node["stage_text"].is_array()) {
            const auto& list = node["stage_text"];
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].is_string())
                    out.emplace_back(list[i].get<std::string>(), path + "/stage_text/" + std::to_string(i));
        }
        for (const auto& [key, value] : node.items()) {
            if (key == "stage_text") continue;
            auto inner = ListedTexts(value, path + "/" + key);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            auto inner = ListedTexts(node[i], path + "/" + std::to_string(i));
            out.insert(out.end(), inner.begin(), inner.end());
        }
    }
    return out;
}

// Whether a text may start at `index`: the first line of a run, not its closing End.
bool StartsRun(const TextEvent& event, int index) {
    // Index -1 is treated as 0. With the parameters A, B, End, C the starts are 0 and 3: 1 follows
    // A, 2 is itself an End, and 4 is out of range. An event without parameters has no start,
    // since 0 already fails the range test.
    if (index == -1) index = 0;
    if (index < 0 || std::size_t(index) >= event.parameters.size()) return false;
    if (event.parameters[std::size_t(index)].character == SelectCharacter::End) return false;
    return index == 0 || event.parameters[std::size_t(index) - 1].character == SelectCharacter::End;
}

// The functions that take a sound's name, and whether it names an effect or music. OpenClose is
// GameManager's open-and-close toggle, whose one literal argument is the effect.
const std::map<std::string, std::string>& SoundTakers() {
    static const std::map<std::string, std::string> takers = {
        {"PlaySE", "se"},   {"PlaySe", "se"},   {"playSE", "se"},       {"StopSE", "se"},   {"stopSE", "se"},
        {"PlayBGM", "bgm"}, {"playBGM", "bgm"}, {"playFadeBGM", "bgm"}, {"OpenClose", "se"}};
    return takers;
}

// The first string literal among a call's arguments, the call's `(` at `open`; none when the
// arguments hold no literal (a declaration, or a name passed on).
std::optional<std::string> FirstLiteralArgument(const std::string& text, std::size_t open) {
    // The depth goes to 1 at the call's own parenthesis, so the search passes through nested calls
    // and stops when that one closes. PlaySE(on ? "a" : "b") gives a, the first literal only. A
    // ';' or '{' means this is no plain argument list, and the search ends with none.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return std::nullopt;
        if (c == ';' || c == '{') return std::nullopt;
        if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos) return std::nullopt;
            return text.substr(i + 1, end - i - 1);
        }
    }
    return std::nullopt;
}

// A member function defined in a source file: `... Type::Name(...) [const] {` up to its closing brace.
struct Definition {
    std::string name;
    std::size_t head;   // where "Type::Name" begins
    std::size_t open;   // its opening brace
    std::size_t close;  // its closing brace
};

// Finds each "type::Name(" and decides by what follows its closing parenthesis: an opening brace,
// with only spaces, const or noexcept before it, makes it a definition. A constructor with an
// initialiser list has a ':' there and is not listed, so WithoutUnreached treats its body as
// outside code and follows the names in it.
std::vector<Definition> Definitions(const std::string& source, const std::string& type) {
    std::vector<Definition> out;
    const std::regex head("\\b" + type + R"(::(\w+)\s*\()");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), head); it != std::sregex_iterator();
         ++it) {
        std::size_t i = std::size_t(it->position(0) + it->length(0));
        for (int depth = 1; i < source.size() && depth > 0; ++i) {
            if (source[i] == '(') ++depth;
            if (source[i] == ')') --depth;
        }
        static const std::regex tail(R"(^(\s|const\b|noexcept\b)*\{)");
        std::smatch m;
        const std::string rest = source.substr(i, 200);
        if (!std::regex_search(rest, m, tail)) continue;  // a call or a declaration, not a definition
        const std::size_t open = i + std::size_t(m.length(0)) - 1;
        // k ends on the closing brace, or at the source's length when the braces never balance;
        // the loops that blank a definition therefore also test against the text's size.
        std::size_t k = open;
        for (int depth = 0; k < source.size(); ++k) {
            if (source[k] == '{') ++depth;
            if (source[k] == '}' && --depth == 0) break;
        }
        out.push_back({(*it)[1], std::size_t(it->position(0)), open, k});
    }
    return out;
}

// Every "method" an event binding of the document calls.
void BoundMethods(const nlohmann::json& node, std::set<std::string>& out) {
    // Goes down through the whole document, so a binding counts however deep it is nested. A
    // "method" that is not a string is ignored, and the set drops repeats.
    if (node.is_object()) {
        if (auto m = node.find("method"); m != node.end() && m->is_string())
            out.insert(m->get<std::string>());
        for (const auto& [key, value] : node.items()) BoundMethods(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) BoundMethods(value, out);
    }
}

// The source with the bodies of the type's member functions that nothing can reach blanked out
// (line breaks kept, so lines still count). Reached are the hooks its header overrides, the methods
// the scene binds, and whatever the code outside member functions (tap tables) or a reached
// function names; `unreached` gets the others.
std::string WithoutUnreached(const ControllerSource& source, const std::string& type,
                             const std::set<std::string>& bound, std::vector<std::string>& unreached) {
    const std::vector<Definition> defs = Definitions(source.text, type);
    std::set<std::string> names;
    for (const Definition& d : defs) names.insert(d.name);

    // A work list over function names: scanning a reached body reaches the names inside it. If a
    // tap table names A, A calls B, and C is named by D alone, then A and B are kept while C and D
    // are blanked. Overloads share a name, so they are kept or blanked together.
    std::set<std::string> reached;
    std::vector<std::string> queue;
    auto reach = [&](const std::string& name) {
        // Words that are not functions of this type are dropped here, so scan can hand over each
        // word it sees. The insert succeeds once per name, which ends the loop even when functions
        // call each other in a circle.
        if (names.count(name) && reached.insert(name).second) queue.push_back(name);
    };
    // Picks the name in front of a parameter list that is followed by override or final, as in
    // "void SceneStart() override;". One level of inner parentheses is allowed, so a parameter
    // like std::function<void(int)> does not hide the name.
    static const std::regex overrides(
        R"((\w+)\s*\([^;{}()]*(\([^()]*\)[^;{}()]*)*\)\s*(const\s*)?(override|final)\b)");
    for (auto it = std::sregex_iterator(source.header.begin(), source.header.end(), overrides);
         it != std::sregex_iterator(); ++it)
        reach((*it)[1]);
    // And the hooks every stage controller overrides, should the header not say.
    for (const char* hook : {"SceneStart", "StageUpdate", "Gimmic", "TapBtnAction", "BackBtnAction",
                             "LocationEvent", "TapTableNames"})
        reach(hook);
    for (const std::string& name : bound) reach(name);

    // A plain word match, so a name in a comment or a string also counts as reached. That errs
    // towards checking a function rather than passing over it.
    static const std::regex word(R"(\b\w+\b)");
    auto scan = [&](const std::string& text) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator();
             ++it)
            reach(it->str());
    };
    // With the listed definitions blanked, what stays is the code around them, such as tap tables.
    // The names in it start the search along with the hooks and the bindings.
    std::string outside = source.text;
    for (const Definition& d : defs)
        for (std::size_t i = d.head; i <= d.close && i < outside.size(); ++i)
            if (outside[i] != '\n') outside[i] = ' ';
    scan(outside);
    while (!queue.empty()) {
        const std::string name = queue.back();
        queue.pop_back();
        for (const Definition& d : defs)
            if (d.name == name) scan(source.text.substr(d.open, d.close - d.open + 1));
    }
    // Starts again from the untouched source and puts one space for each character, so an offset
    // in the result is the same offset in source.text. CheckBuiltScene depends on that when it
    // mixes positions from the two.
    std::string text = source.text;
    for (const Definition& d : defs) {
        if (reached.count(d.name)) continue;
        if (unreached.empty() || unreached.back() != d.name) unreached.push_back(d.name);
        for (std::size_t i = d.head; i <= d.close && i < text.size(); ++i)
            if (text[i] != '\n') text[i] = ' ';
    }
    return text;
}

// The sound list's "se NAME" and "bgm NAME" lines, with their line numbers.
std::vector<std::tuple<int, std::string, std::string>> SoundListLines(const std::string& text) {
    std::vector<std::tuple<int, std::string, std::string>> out;
    std::istringstream lines(text);
    std::string line;
    // The number goes up for skipped blank and # lines too, so it is the line an editor shows. A
    // line with one word gives an empty name, and an unknown kind is passed on as it is;
    // CheckSoundList reports both.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string kind, name;
        if (!(words >> kind) || kind.starts_with("#")) continue;
        words >> name;
        out.emplace_back(number, kind, name);
    }
    return out;
}

// A room that is not shown is moved to the right of the screen, so whatever reaches past its left
// edge shows (and takes taps) at the screen's right edge.
void RoomEdgeFindings(const std::string& file, GameObject* room, std::vector<ContentFinding>& findings) {
    // The room's position is its middle, so its left edge lies half the logical width to the left.
    // With that edge at -200, an object whose left side is at -212 reaches 12 px past it. The
    // distance is rounded, so 0.4 px gives 0 and no finding.
    const float left_edge = room->transform.Position().x - kLogicalWidth / 2.0f;
    auto report = [&](GameObject* o, const char* what, const char* effect, float left) {
        const int past = int(std::lround(left_edge - left));
        if (past > 0)
            findings.push_back({file, o->Path(),
                                std::string(what) + " reaches " + std::to_string(past) +
                                    " px past its room's left edge: it " + effect +
                                    " at the right edge of the screen while the room is moved aside"});
    };
    Walk(room, [&](GameObject* o) {
        if (Sprite* s = o->GetComponent<Sprite>()) report(o, "its picture", "shows", s->WorldRect().x);
        if (BoxCollider* box = o->GetComponent<BoxCollider>()) {
            // The box's centre and size are in the object's own units and need its scale. With the
            // object at 0, centre 10, size 40 and scale 2, the left side is 0 + (10 - 20) * 2 =
            // -20.
            const float scale = o->transform.LossyScale().x;
            report(o, "its tap area", "takes taps",
                   o->transform.Position().x + (box->center.x - box->size.x / 2) * scale);
        }
    });
}

// The rooms every scene lists for its screens ("Rooms/Room0" as "待合室"), read from the documents.
void ListedRooms(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        if (node.value("type", "") == "ScreenManager" && node.contains("fields") &&
            node["fields"].contains("settings") && node["fields"]["settings"].is_array())
            for (const auto& setting : node["fields"]["settings"])
                if (setting.is_object() && setting.value("name", "") != "")
                    out.insert(setting.value("name", ""));
        for (const auto& [key, value] : node.items()) ListedRooms(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) ListedRooms(value, out);
    }
}

// Panels draw in the order of their depths over the whole screen, so a panel inside a room or a
// close-up with a lower depth than theirs draws beneath all of it (the close-up's frame covers it).
void SunkenPanelFindings(const std::string& file, GameObject* root, std::vector<ContentFinding>& findings) {
    Walk(root, [&](GameObject* o) {
        const Panel* panel = o->GetComponent<Panel>();
        if (!panel) return;
        // A panel with no panel around it has nothing to be compared with, and equal depths pass:
        // 3 inside 5 is reported, 5 inside 5 is not.
        const Panel* outer = panel->ParentPanel();
        if (outer && panel->depth < outer->depth)
            findings.push_back({file, o->Path(),
                                "its panel's depth " + std::to_string(panel->depth) + " is below the depth " +
                                    std::to_string(outer->depth) + " of " + outer->Owner()->Path() +
                                    " around it: it draws beneath everything there"});
    });
}

}  // namespace

ContentCheck::ContentCheck(Engine& engine, fs::path source_dir)
    : engine_(engine), content_dir_(engine.Options().content_dir), source_dir_(std::move(source_dir)) {
    // The keys join kind and name, as in "se bell", so one set serves both kinds and SoundFinding
    // can also ask whether a name is listed as the other kind.
    if (auto list = ReadText(content_dir_ / "sound" / "names.txt"))
        for (const auto& [line, kind, name] : SoundListLines(*list)) sounds_.insert(kind + " " + name);
    // The room names of the other scenes are needed before the first scene is checked, because
    // ForeignRoomFindings compares a stage with them. With these arguments parse returns a
    // discarded value instead of throwing; such a file is passed over here and reported by
    // CheckAll.
    for (const std::string& name : JsonFiles(content_dir_ / "scenes", false))
        if (auto text = ReadText(content_dir_ / "scenes" / name)) {
            const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
            if (!document.is_discarded()) ListedRooms(document, rooms_);
        }
}

// A panel copied from another stage's scene keeps that stage's place in its heading, so a label
// outside the rooms and close-ups that names a room must name one of this stage's own.
void ContentCheck::ForeignRoomFindings(const std::string& file, const std::vector<GameObject*>& roots,
                                       const ScreenManager& screens, const UpscreenManager* up,
                                       std::vector<ContentFinding>& findings) const {
    std::vector<std::string> own;
    for (const ScreenSetting& s : screens.settings)
        if (!s.name.empty()) own.push_back(s.name);
    if (own.empty()) return;
    for (GameObject* root : roots)
        Walk(root, [&](GameObject* o) {
            const Label* label = o->GetComponent<Label>();
            if (!label || Below(o, screens.Owner()) || (up && Below(o, up->Owner()))) return;
            const std::string text = label->VisibleText();
            auto names = [&](const std::string& room) { return text.find(room) != std::string::npos; };
            // The stage's own names are tried first because rooms_ can hold them as well: a label
            // that names both an own room and a foreign one is accepted. Names are found as parts
            // of the text, and a label gives one finding at most.
            if (std::any_of(own.begin(), own.end(), names)) return;
            for (const std::string& room : rooms_)
                if (names(room)) {
                    std::string listed;
                    for (const std::string& r : own) listed += (listed.empty() ? "" : ", ") + r;
                    findings.push_back({file, o->Path(),
                                        "its text \"" + text + "\" names " + room +
                                            ", a room of another stage, and none of this stage's (" + listed +
                                            ")"});
                    return;
                }
        });
}

std::optional<ContentFinding> ContentCheck::SoundFinding(const std::string& file, const std::string& where,
                                                         const std::string& kind,
                                                         const std::string& name) const {
    if (sounds_.count(kind + " " + name)) return std::nullopt;
    const bool other = sounds_.count((kind == "se" ? "bgm " : "se ") + name) > 0;
    const std::string what = kind == "se" ? "effect" : "music";
    return ContentFinding{
        file, where,
        "no " + what + " named " + name + " in sound/names.txt" +
            (other ? std::string(" (it lists ") + name + " as " + (kind == "se" ? "music" : "an effect") + ")"
                   : std::string())};
}

// Findings come in the order of the checks, with the files of a folder sorted by name. A scene,
// prefab or text that cannot be read or built gives a finding and the loop goes on, so one broken
// file does not hide the rest.
std::vector<ContentFinding> ContentCheck::CheckAll() {
    std::vector<ContentFinding> findings;
    auto add = [&](std::vector<ContentFinding> more) {
        findings.insert(findings.end(), more.begin(), more.end());
    };
    for (const std::string& name : JsonFiles(content_dir_ / "scenes", false)) {
        const std::string file = "scenes/" + name;
        std::string error;
        auto text = ReadText(content_dir_ / file);
        nlohmann::json document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!text || document.is_discarded()) {
            findings.push_back({file, "the file", "not readable JSON"});
            continue;
        }
        add(CheckScene(file, document));
        add(CheckSceneSounds(file, document));
    }
    for (const std::string& name : JsonFiles(content_dir_ / "prefabs", false)) {
        const std::string file = "prefabs/" + name;
        if (auto text = ReadText(content_dir_ / file)) {
            const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
            if (!document.is_discarded()) add(CheckSceneSounds(file, document));
        }
        std::string error;
        auto root = engine_.Loader().BuildPrefab(fs::path(name).stem().string(), error);
        if (!root) {
            findings.push_back({file, "the file", error});
            continue;
        }
        for (Sprite* s : root->GetComponentsInChildren<Sprite>(true))
            if (!s->art.empty() && !fs::exists(content_dir_ / "art" / s->art))
                findings.push_back({file, s->Owner()->Path(), "no art " + s->art});
    }
    for (const std::string& name : JsonFiles(content_dir_ / "text", true)) {
        const std::string file = "text/" + name;
        auto text = ReadText(content_dir_ / file);
        nlohmann::json document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!text || document.is_discarded()) {
            findings.push_back({file, "the file", "not readable JSON"});
            continue;
        }
        add(CheckText(file, document));
    }
    const fs::path sheets = content_dir_ / "bundles" / "myresources";
    const auto progress = ReadText(sheets / "PROGRESS.csv");
    const auto hints = ReadText(sheets / "HINT.csv");
    if (progress && hints) add(CheckHints(*progress, *hints));
    if (auto list = ReadText(content_dir_ / "sound" / "names.txt"))
        add(CheckSoundList(*list));
    else
        findings.push_back({"sound/names.txt", "the file", "missing: no sound can be checked"});
    std::error_code ec;
    std::vector<fs::path> sources;
    // The error code turns a missing source folder into an empty walk instead of an exception, so
    // the content is still checked when the sources are not there.
    for (const auto& entry : fs::recursive_directory_iterator(source_dir_ / "game", ec))
        if (entry.path().extension() == ".cpp") sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& path : sources)
        if (auto text = ReadText(path))
            add(CheckSounds(fs::relative(path, source_dir_).generic_string(), *text));
    for (const auto& [handler, sound] : BtnManager::Sounds())
        if (auto f =
                SoundFinding("game/engine/BtnManager.cpp", "the button table, row " + handler, "se", sound))
            findings.push_back(*f);
    return findings;
}

std::vector<ContentFinding> ContentCheck::CheckScene(const std::string& file,
                                                     const nlohmann::json& document) {
    // built owns the objects while roots holds plain pointers to them, so built must stay alive
    // until CheckBuiltScene has returned.
    BuildResult built = engine_.Loader().BuildFromJson(file, document);
    if (!built.ok) return {{file, "the file", built.error}};
    std::vector<GameObject*> roots;
    for (auto& root : built.roots) roots.push_back(root.get());
    ControllerSource source;
    // The stage's type name leads to its source: a type Stage01 is looked for in
    // game/stages/Stage01.cpp and Stage01.h. A file that cannot be read leaves its text empty, and
    // without the .cpp text the checks of the source are left out.
    if (GameManager* stage = FindComponent<GameManager>(roots)) {
        source.file = "game/stages/" + stage->TypeName() + ".cpp";
        if (auto text = ReadText(source_dir_ / source.file)) source.text = *text;
        if (auto text = ReadText(source_dir_ / "game/stages" / (stage->TypeName() + ".h")))
            source.header = *text;
    }
    return CheckBuiltScene(file, document, roots, source);
}

// Goes from checks that need only the scene to those that need more: without a GameManager it
// stops before the stage's checks, and without source text it stops before the search for calls.
std::vector<ContentFinding> ContentCheck::CheckBuiltScene(const std::string& file,
                                                          const nlohmann::json& document,
                                                          const std::vector<GameObject*>& roots,
                                                          const ControllerSource& source) {
    std::vector<ContentFinding> findings;
    std::map<std::string, GameObject*> by_name;
    for (GameObject* root : roots)
        Walk(root, [&](GameObject* o) {
            // emplace keeps the first object of a name, and Walk visits a parent before its
            // children, so that order decides which of several objects a tap row below means.
            by_name.emplace(o->Name(), o);
            if (Sprite* s = o->GetComponent<Sprite>())
                if (!s->art.empty() && !fs::exists(content_dir_ / "art" / s->art))
                    findings.push_back({file, o->Path(), "no art " + s->art});
        });

    std::map<std::string, const TextEvent*> events;
    std::vector<TextEvent> loaded;
    const auto listed = ListedTexts(document, "");
    // events points into loaded, so loaded must not move its elements while it grows. Room for one
    // event per listed name is set aside first, and a failed load only leaves some of it unused.
    loaded.reserve(listed.size());
    for (const auto& [name, place] : listed) {
        std::string error;
        auto event = TextEventLoader::Load(name, error);
        if (!event) {
            findings.push_back({file, place, "text event " + name + " does not load: " + error});
            continue;
        }
        loaded.push_back(std::move(*event));
        // Filed under the event's own event_name, not under the listed path, because the TextShow
        // calls below are looked up by that name.
        events[loaded.back().event_name] = &loaded.back();
    }

    UpscreenManager* up = FindComponent<UpscreenManager>(roots);
    if (up) up->UpscreenSet();
    ScreenManager* screens = FindComponent<ScreenManager>(roots);
    ToolbarView* tool = FindComponent<ToolbarView>(roots);
    auto has_button = [](const Ref<GameObject>& o) { return o.Get() && o->GetComponent<Button>(); };

    if (up && !up->objects.empty() && !(tool && has_button(tool->btn_back)))
        for (const auto& view : up->objects)
            if (view)
                findings.push_back(
                    {file, view->Path(), "a close-up with no way back: the toolbar has no back button"});
    if (screens && screens->settings.size() > 1 &&
        !(tool && has_button(tool->btn_left) && has_button(tool->btn_right)))
        findings.push_back({file, screens->Owner()->Path(),
                            "a room of " + std::to_string(screens->settings.size()) +
                                " screens with no way between them: the toolbar lacks an arrow"});
    if (screens && screens->settings.size() > 1)
        for (const ScreenSetting& s : screens->settings)
            if (s.obj.Get()) RoomEdgeFindings(file, s.obj.Get(), findings);
    if (screens) SunkenPanelFindings(file, screens->Owner(), findings);
    if (up) SunkenPanelFindings(file, up->Owner(), findings);
    auto in_room = [&](const GameObject* o) {
        if (!screens) return false;
        for (const ScreenSetting& s : screens->settings)
            if (s.obj.Get() && Below(o, s.obj.Get())) return true;
        return false;
    };

    GameManager* stage = FindComponent<GameManager>(roots);
    if (!stage) return findings;
    if (screens) ForeignRoomFindings(file, roots, *screens, up, findings);
    const std::string type = stage->TypeName();
    for (const std::string& name : stage->TapTableNames())
        if (!by_name.count(name))
            findings.push_back({file, type + "'s tap table", "no object named " + name + " in the scene"});
    if (source.text.empty()) return findings;
    const std::string& source_file = source.file;

    // Literal calls in the stage's source, but for member functions nothing can reach.
    std::set<std::string> bound;
    BoundMethods(document, bound);
    std::vector<std::string> unreached;
    const std::string source_text = WithoutUnreached(source, type, bound, unreached);
    for (const std::string& name : unreached)
        Log::Info("ContentCheck: " + type + "::" + name + " is reached by nothing in " + file +
                  "; its calls are not checked");
    // Matches a literal name with a literal number, as in TextShow("Intro", 3); a call with a
    // variable in either place is not checked. The re marks around the pattern are needed because
    // it holds a parenthesis followed by a quote, which would end a plain raw string.
    static const std::regex text_show(R"re(TextShow\("([^"]+)",\s*(-?\d+)\))re");
    for (auto it = std::sregex_iterator(source_text.begin(), source_text.end(), text_show);
         it != std::sregex_iterator(); ++it) {
        const std::string event = (*it)[1];
        const int index = std::stoi((*it)[2]);
        const std::string where = LineOf(source_text, std::size_t(it->position(0)));
        auto found = events.find(event);
        if (found == events.end())
            findings.push_back({source_file, where,
                                "TextShow(\"" + event + "\", " + std::to_string(index) + "): " + file +
                                    " lists no text event " + event});
        else if (!StartsRun(*found->second, index))
            findings.push_back({source_file, where,
                                "TextShow(\"" + event + "\", " + std::to_string(index) + "): line " +
                                    std::to_string(index) + " of " + found->second->source +
                                    " does not start a run"});
    }
    // The first group is kept for the message, the second is the close-up's name. In a scene
    // without an UpscreenManager no name can be known, so each matching call is reported.
    static const std::regex upscreen_show(R"re(Upscreen(Show|Change)\("([^"]+)")re");
    for (auto it = std::sregex_iterator(source_text.begin(), source_text.end(), upscreen_show);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[2];
        if (!up || !up->Knows(name))
            findings.push_back({source_file, LineOf(source_text, std::size_t(it->position(0))),
                                "Upscreen" + std::string((*it)[1]) + "(\"" + name + "\"): " + file +
                                    " has no such close-up"});
    }
    // A row tapped in a room that shows a text before any close-up opens leaves no way to close it.
    static const std::regex row(R"re(\{"(\w+)",\s*&(\w+)::(\w+)\})re");
    static const std::regex call(R"re(\b(TextShow|UpscreenShow|UpscreenChange)\()re");
    for (auto it = std::sregex_iterator(source_text.begin(), source_text.end(), row);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        auto object = by_name.find(name);
        // Left out are rows whose object is missing or lies outside the rooms, and rows whose name
        // is also a close-up's.
        if (object == by_name.end() || !in_room(object->second) || (up && up->Knows(name))) continue;
        // The body comes from source.text but its line is counted in source_text; both have the
        // same length and line breaks, so the offset fits. body->first is where the body starts,
        // and first.position(0) is the place within it.
        auto body = FunctionBody(source.text, (*it)[2], (*it)[3]);
        if (!body) continue;
        std::smatch first;
        // regex_search gives the earliest of the three calls. A body that calls UpscreenShow
        // before TextShow passes; one that begins with TextShow is reported even if a close-up
        // opens later in it.
        if (std::regex_search(body->second, first, call) && first[1] == "TextShow")
            findings.push_back({source_file,
                                LineOf(source_text, body->first + std::size_t(first.position(0))),
                                std::string((*it)[3]) + " shows a text for " + object->second->Path() +
                                    " with no close-up open: nothing can close it"});
    }
    return findings;
}

std::vector<ContentFinding> ContentCheck::CheckText(const std::string& file, const nlohmann::json& document) {
    std::string error;
    if (!TextEventLoader::Parse(document, error))
        return {{file, error.empty() ? "the file" : error.substr(0, error.find(':')), error}};
    return {};
}

std::vector<ContentFinding> ContentCheck::CheckHints(const std::string& progress_csv,
                                                     const std::string& hint_csv) {
    std::vector<ContentFinding> findings;
    // A hint is matched to a PROGRESS row by object name, not by number: the first field of a HINT
    // line is the key. For a row with object_name Door and hint_no 2, some HINT line must start
    // with Door; the 2 itself is only printed. A hint_no of 0 asks for no hint.
    std::set<std::string> hint_keys;
    for (std::string_view line : SeedSplitter::Lines(hint_csv)) {
        const auto fields = SeedSplitter::Fields(line);
        if (!fields.empty()) hint_keys.insert(SeedSplitter::StripQuotes(fields[0]));
    }
    const auto lines = SeedSplitter::Lines(progress_csv);
    if (lines.empty()) return {{"bundles/myresources/PROGRESS.csv", "line 1", "no heading"}};
    const auto heading = SeedSplitter::Fields(lines[0]);
    const auto column = [&](const char* name) {
        for (std::size_t i = 0; i < heading.size(); ++i)
            if (SeedSplitter::StripQuotes(heading[i]) == name) return int(i);
        return -1;
    };
    const int object = column("object_name");
    const int hint = column("hint_no");
    if (object < 0 || hint < 0)
        return {{"bundles/myresources/PROGRESS.csv", "line 1", "no object_name or hint_no column"}};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = SeedSplitter::Fields(lines[i]);
        if (fields.size() <= std::size_t(std::max(object, hint))) continue;
        const std::string name = SeedSplitter::StripQuotes(fields[std::size_t(object)]);
        const std::string number = SeedSplitter::StripQuotes(fields[std::size_t(hint)]);
        if (number != "0" && !hint_keys.count(name))
            findings.push_back({"bundles/myresources/PROGRESS.csv", "line " + std::to_string(i + 1),
                                "hint_no " + number + " of " + name + " has no HINT row"});
    }
    return findings;
}

std::vector<ContentFinding> ContentCheck::CheckSounds(const std::string& source_file,
                                                      const std::string& source_text) {
    std::vector<ContentFinding> findings;
    // Finds words followed directly by an opening parenthesis and keeps those in SoundTakers. The
    // match's last character is that parenthesis, so open is the match's end minus one. A call
    // that passes a variable has no literal and is passed over. The search covers the whole text,
    // including functions that CheckBuiltScene would blank out.
    static const std::regex call(R"(\b(\w+)\()");
    for (auto it = std::sregex_iterator(source_text.begin(), source_text.end(), call);
         it != std::sregex_iterator(); ++it) {
        auto taker = SoundTakers().find((*it)[1]);
        if (taker == SoundTakers().end()) continue;
        const std::size_t open = std::size_t(it->position(0) + it->length(0)) - 1;
        const auto name = FirstLiteralArgument(source_text, open);
        if (!name) continue;
        if (auto f = SoundFinding(source_file, LineOf(source_text, std::size_t(it->position(0))),
                                  taker->second, *name))
            findings.push_back(*f);
    }
    return findings;
}

std::vector<ContentFinding> ContentCheck::CheckSceneSounds(const std::string& file,
                                                           const nlohmann::json& document) {
    std::vector<ContentFinding> findings;
    // A std::function, because the lambda has to call itself. An object counts as a sound binding
    // when its method is in SoundTakers and its arg is a string. The path grows as in ListedTexts,
    // so a finding says where the binding stands, and the document's root, whose path is empty, is
    // shown as "/".
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                              const std::string& path) {
        if (node.is_object()) {
            auto method = node.find("method");
            auto arg = node.find("arg");
            if (method != node.end() && method->is_string() && arg != node.end() && arg->is_string()) {
                auto taker = SoundTakers().find(method->get<std::string>());
                if (taker != SoundTakers().end())
                    if (auto f = SoundFinding(file, path.empty() ? "/" : path, taker->second,
                                              arg->get<std::string>()))
                        findings.push_back(*f);
            }
            for (const auto& [key, value] : node.items()) walk(value, path + "/" + key);
        } else if (node.is_array()) {
            for (std::size_t i = 0; i < node.size(); ++i) walk(node[i], path + "/" + std::to_string(i));
        }
    };
    walk(document, "");
    return findings;
}

std::vector<ContentFinding> ContentCheck::CheckSoundList(const std::string& names_text) {
    std::vector<ContentFinding> findings;
    for (const auto& [line, kind, name] : SoundListLines(names_text)) {
        const std::string place = "line " + std::to_string(line);
        if ((kind != "se" && kind != "bgm") || name.empty()) {
            findings.push_back({"sound/names.txt", place, "expected \"se NAME\" or \"bgm NAME\""});
            continue;
        }
        // Effects are .wav files and music is .ogg: "se bell" needs sound/se/bell.wav, and "bgm
        // night" needs sound/bgm/night.ogg. The check goes one way only: a sound file that no line
        // names is not reported.
        const std::string relative = kind + "/" + name + (kind == "se" ? ".wav" : ".ogg");
        if (!fs::exists(content_dir_ / "sound" / relative))
            findings.push_back({"sound/names.txt", place, "no file sound/" + relative + " for " + name});
    }
    return findings;
}

}  // namespace vn
