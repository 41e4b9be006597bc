/*
 * Plays a parsed script against a running Engine and stops at the first step that fails. Run
 * passes each step to RunStep, which moves the marks into the logs, sounds and requests seen so
 * far and then acts: input steps inject pointer events and run frames, while checks go through
 * Holds, which also words what it found for the failure message. The game advances only when a
 * step runs a frame, so step order is also time order. TapRecorder works the other way round,
 * writing the pointer lines that Replay reads.
 */
#include "platform/player/Player.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"
#include "platform/db/Database.h"
#include "platform/engine/Engine.h"
#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/PictureSize.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Label.h"

namespace vn {

namespace {

// The pause TapUntil makes after each attempt, which gives the tap time to take effect before the
// condition is checked again.
constexpr double kTapRepeatSeconds = 0.3;
constexpr std::size_t kFoundLimit = 240;

// The limit counts bytes, and the dots come on top: 240 bytes pass whole, 241 become 240 and
// "...".
std::string Shorten(std::string text) {
    if (text.size() > kFoundLimit) text = text.substr(0, kFoundLimit) + "...";
    return text;
}

std::string JoinSceneNames(SceneManager& scenes) {
    std::string names;
    for (Scene* s : scenes.LoadedScenes()) names += (names.empty() ? "" : ", ") + s->Name();
    return names.empty() ? "no scene" : "scenes " + names;
}

std::string FormatNumber(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// A `from` at or past the end gives an empty string, which callers read as "nothing happened".
std::string Join(const std::vector<std::string>& words, std::size_t from = 0) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) text += (text.empty() ? "" : ", ") + words[i];
    return text;
}

std::string DescribeRequest(const ReceivedRequest& r) {
    std::string text = r.method + " " + r.path;
    for (const auto& [field, value] : r.fields) text += " " + field + "=" + value;
    return text;
}

// The condition's fields appear in the request in the order listed (others may come between);
// the value "*" takes any value.
bool HasFieldsInOrder(const ReceivedRequest& r,
                      const std::vector<std::pair<std::string, std::string>>& wanted) {
    auto at = r.fields.begin();
    for (const auto& want : wanted) {
        // The search resumes after the previous match, so a sent a=1 x=9 b=2 satisfies a=1, b=*
        // but not b=2, a=1. Stepping past each match also means that a field wanted twice must
        // have been sent twice.
        at = std::find_if(at, r.fields.end(), [&](const auto& sent) {
            return sent.first == want.first && (want.second == "*" || sent.second == want.second);
        });
        if (at == r.fields.end()) return false;
        ++at;
    }
    return true;
}

// A whole decimal number, as an int32 settings value takes it.
std::optional<std::int32_t> WholeNumber(const std::string& text) {
    char* end = nullptr;
    // strtoll reports overflow only through errno and does not reset it on success, so a stale
    // value would reject a good number.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // Parsing must reach the end of the text, so "12a" is refused. Empty text needs its own test
    // because strtoll would stop at once on the terminator and return 0.
    if (text.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return std::int32_t(v);
}

std::optional<float> DecimalNumber(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // The finite test refuses "inf" and "nan", and also "1e50", which overflows a float.
    if (text.empty() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

// Both listeners capture `this`, so the Player has to stay at one address until its destructor
// removes them. Addresses opened and requests received before this point are counted here and so
// are not credited to the script.
Player::Player(Engine& engine, PlayerOptions options) : engine_(engine), options_(std::move(options)) {
    log_listener_ =
        Log::AddListener([this](Log::Level, std::string_view line) { log_lines_.emplace_back(line); });
    sound_listener_ = engine_.Audio().AddStartListener(
        [this](const std::string& entry) { sounds_started_.push_back(entry); });
    opened_mark_ = UrlOpener::Opened().size();
    request_current_ = RequestCount();
}

// The engine is used here, so it must outlive the Player.
Player::~Player() {
    engine_.Audio().RemoveStartListener(sound_listener_);
    Log::RemoveListener(log_listener_);
}

std::size_t Player::RequestCount() const {
    return options_.requests ? options_.requests().size() : 0;
}

void Player::Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.Frame();
}

void Player::Seconds(double seconds) {
    const double step = engine_.Options().step;
    // Rounds up to whole frames and runs at least one: 0.05 s at a step of 0.02 is 2.5, so 3
    // frames. The small subtraction keeps a quotient like 3.0000000000000004 from costing a
    // fourth.
    Frames(std::max(1, int(std::ceil(seconds / step - 1e-9))));
}

// Press and release get a frame each, so the game sees them as separate events.
void Player::TapAt(Vec2 screen) {
    Input& input = engine_.GetInput();
    input.PointerDown(screen);
    engine_.Frame();
    input.PointerUp(screen);
    engine_.Frame();
}

// Gives the screen position of the collider's centre, trying a 2D box, then a 2D circle, then a 3D
// box. The 2D ones are projected by the UI camera and the 3D one by the main camera. Without any
// of these it returns false and leaves `screen` alone.
bool Player::ScreenPointOf(const GameObject& object, Vec2& screen) {
    const Transform& t = object.transform;
    if (auto* box = object.GetComponent<BoxCollider2D>()) {
        screen = Camera::Ui()->WorldToScreenPoint(t.TransformPoint({box->offset.x, box->offset.y, 0})).xy();
        return true;
    }
    if (auto* circle = object.GetComponent<CircleCollider2D>()) {
        screen =
            Camera::Ui()->WorldToScreenPoint(t.TransformPoint({circle->offset.x, circle->offset.y, 0})).xy();
        return true;
    }
    if (auto* box3 = object.GetComponent<BoxCollider>()) {
        const Aabb b = box3->WorldBounds();
        screen = Camera::Main()->WorldToScreenPoint((b.min + b.max) * 0.5f).xy();
        return true;
    }
    return false;
}

PlayResult Player::Fail(const Step& step, const std::string& expected, const std::string& found) const {
    return {false,
            "line " + std::to_string(step.line) + ": expected " + expected + ", found " + Shorten(found)};
}

// `found` is meant for the failure message: several cases return true without filling it, so
// callers should read it only after false.
bool Player::Holds(const Condition& c, std::string& found) {
    SceneManager& scenes = engine_.Scenes();
    switch (c.kind) {
        case Condition::Kind::Scene:
            found = JoinSceneNames(scenes);
            return scenes.GetSceneByName(c.a) != nullptr;
        case Condition::Kind::Active:
        case Condition::Kind::Inactive: {
            // An object that FindObject does not return counts as not active, so the Inactive
            // condition also holds for a name that does not exist.
            const bool active = scenes.FindObject(c.a) != nullptr;
            found = c.a + (active ? " active" : " not active");
            return active == (c.kind == Condition::Kind::Active);
        }
        case Condition::Kind::Text: {
            std::string shown;
            for (Label* label : scenes.FindObjectsOfType<Label>()) {
                // Disabled and nearly transparent labels count as unseen. Each label is searched
                // alone, so wanted text split over two labels does not match.
                if (!label->Enabled() || label->FinalAlpha() <= 0.01f) continue;
                const std::string text = label->VisibleText();
                if (text.find(c.a) != std::string::npos) return true;
                if (!text.empty()) shown += (shown.empty() ? "" : " | ") + text;
            }
            found = shown.empty() ? "no visible text" : "text " + shown;
            return false;
        }
        // The stored type decides the comparison. Strings must be equal, and an int32 is compared
        // as printed, so 7 does not match "7.0". A float is compared as a number within 0.0001, so
        // 0.5 matches "0.50".
        case Condition::Kind::Pref: {
            auto value = engine_.Settings().Find(c.a);
            if (!value) {
                found = "no key " + c.a;
                return false;
            }
            if (auto* s = std::get_if<std::string>(&*value)) {
                found = "\"" + *s + "\"";
                return *s == c.b;
            }
            if (auto* i = std::get_if<std::int32_t>(&*value)) {
                found = std::to_string(*i);
                return found == c.b;
            }
            const float f = std::get<float>(*value);
            found = FormatNumber(f);
            char* end = nullptr;
            const double want = std::strtod(c.b.c_str(), &end);
            return end && *end == '\0' && std::fabs(want - f) < 1e-4;
        }
        case Condition::Kind::Db: {
            std::filesystem::path path = options_.database_file;
            if (path.empty()) {
                found = "no database file configured";
                return false;
            }
            // A relative database path is taken from the engine's data folder, as HoldsFile does
            // for its files.
            if (path.is_relative()) path = std::filesystem::path(engine_.Options().data_dir) / path;
            if (!std::filesystem::exists(path)) {
                found = "no database at " + path.string();
                return false;
            }
            Database db = Database::Open(path);
            // A database that cannot be used and a query without a result both end up as "no row".
            auto value = db.IsValid() ? db.QueryScalar(c.a) : std::nullopt;
            found = value ? "\"" + *value + "\"" : "no row";
            return value && *value == c.b;
        }
        case Condition::Kind::Log:
            // The window opens where the previous step began and also takes in lines logged during
            // the current step.
            for (std::size_t i = log_mark_; i < log_lines_.size(); ++i)
                if (log_lines_[i].find(c.a) != std::string::npos) return true;
            found = "no such log line since the previous step";
            return false;
        case Condition::Kind::Music: {
            const std::string music = engine_.Audio().CurrentMusic();
            found = music.empty() ? "no music" : "music " + music;
            return music == (c.a == "none" ? "" : c.a);
        }
        case Condition::Kind::Sound: {
            std::vector<std::string> effects;
            for (std::size_t i = sound_mark_; i < sounds_started_.size(); ++i) {
                if (sounds_started_[i] == "se/" + c.a) return true;
                // Started sounds that lack the "se/" prefix are left out of the message, and the
                // prefix is stripped from those listed.
                if (sounds_started_[i].rfind("se/", 0) == 0) effects.push_back(sounds_started_[i].substr(3));
            }
            found =
                effects.empty() ? "no effect started since the previous step" : "effects " + Join(effects);
            return false;
        }
        case Condition::Kind::Request:
            return HoldsRequest(c, found);
        case Condition::Kind::Opened: {
            const std::vector<std::string>& opened = UrlOpener::Opened();
            // Unlike the log, sound and request marks, this one is not moved by RunStep, so an
            // address opened any number of steps ago still counts. The min keeps the start in
            // range should the list have become shorter.
            for (std::size_t i = std::min(opened_mark_, opened.size()); i < opened.size(); ++i)
                if (opened[i].find(c.a) != std::string::npos) return true;
            const std::string asked = Join(opened, std::min(opened_mark_, opened.size()));
            found = asked.empty() ? "no address opened" : "opened " + asked;
            return false;
        }
        case Condition::Kind::File:
            return HoldsFile(c, found);
    }
    return false;
}

bool Player::HoldsRequest(const Condition& c, std::string& found) const {
    if (!options_.requests) {
        found = "no server running";
        return false;
    }
    // The callback returns the whole list, of which only the part from request_mark_ on is looked
    // at. Method and path must match exactly, while the fields may be a subset in order.
    const std::vector<ReceivedRequest> requests = options_.requests();
    std::string received;
    for (std::size_t i = std::min(request_mark_, requests.size()); i < requests.size(); ++i) {
        const ReceivedRequest& r = requests[i];
        if (r.method == c.a && r.path == c.b && HasFieldsInOrder(r, c.fields)) return true;
        received += (received.empty() ? "" : " | ") + DescribeRequest(r);
    }
    found = received.empty() ? "no request since the previous step" : "requests " + received;
    return false;
}

bool Player::HoldsFile(const Condition& c, std::string& found) const {
    std::filesystem::path path = c.a;
    if (path.is_relative()) path = std::filesystem::path(engine_.Options().data_dir) / path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        found = "no file " + path.string();
        return false;
    }
    // With no size given, the file's existence is enough. Otherwise it must be a readable picture
    // of that size, written as width, "x" and height: "640x480".
    if (c.b.empty()) return true;
    std::string error;
    const std::optional<Vec2> picture = PictureSize(path.string(), error);
    if (!picture) {
        found = "no picture (" + error + ")";
        return false;
    }
    const std::string size = std::to_string(int(picture->x)) + "x" + std::to_string(int(picture->y));
    found = "a picture of " + size;
    return size == c.b;
}

void Player::Store(const Step& step) {
    SettingsStore& settings = engine_.Settings();
    // A key keeps the type it has; a new one is a number when it reads as one.
    const std::optional<SettingsValue> old = settings.Find(step.name);
    const auto whole = WholeNumber(step.value);
    const auto decimal = DecimalNumber(step.value);
    // For a new key, "5" is stored as an int32, "5.5" as a float and "abc" as a string. A key that
    // already holds a float takes "5" as the float 5, and one that holds a string keeps "5" as
    // text.
    if (old ? std::holds_alternative<std::int32_t>(*old) && whole : bool(whole))
        settings.SetInt(step.name, *whole);
    else if (old ? std::holds_alternative<float>(*old) && decimal : bool(decimal))
        settings.SetFloat(step.name, *decimal);
    else
        settings.SetString(step.name, step.value);
    settings.Save();
}

PlayResult Player::Tap(const Step& step) {
    GameObject* object = engine_.Scenes().FindObject(step.name);
    if (!object) return Fail(step, "an active object " + step.name, "none");
    Vec2 screen;
    if (!ScreenPointOf(*object, screen)) return Fail(step, step.name + " with a collider", "none");
    // Another object on top does not fail the step: the tap still goes to that point and reaches
    // whatever is there. The log line explains a later failure that this may cause.
    if (GameObject* top = PointerDispatcher::PickAt(screen); top != object)
        Log::Info("player: tap " + step.name + " lands on " + (top ? top->Path() : std::string("nothing")));
    TapAt(screen);
    return {};
}

PlayResult Player::Drag(const Step& step) {
    GameObject* object = engine_.Scenes().FindObject(step.name);
    if (!object) return Fail(step, "an active object " + step.name, "none");
    Vec2 from;
    if (!ScreenPointOf(*object, from)) return Fail(step, step.name + " with a collider", "none");
    const Vec2 to{step.x, step.y};
    Input& input = engine_.GetInput();
    input.PointerDown(from);
    engine_.Frame();
    // At least one move is made, even for a drag of zero seconds. With 0.5 s and a step of 0.1
    // there are 5 moves at t = 0.2, 0.4 and so on up to 1, so the last lands on the target before
    // the release.
    const int frames = std::max(1, int(std::ceil(step.seconds / engine_.Options().step)));
    for (int i = 1; i <= frames; ++i) {
        const float t = float(i) / float(frames);
        input.PointerMove({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
        engine_.Frame();
    }
    input.PointerUp(to);
    engine_.Frame();
    return {};
}

// The condition is tested before the limit, so one that already holds costs no frames, and one
// that comes true in the last round still passes. `between` has to advance the engine clock, or
// the loop would not end.
PlayResult Player::RunUntilHolds(const Step& step, const std::function<void()>& between) {
    const double limit = engine_.Clock().realtime + step.seconds;
    std::string found;
    while (!Holds(*step.condition, found)) {
        if (engine_.Clock().realtime >= limit)
            return Fail(step, step.condition->Describe() + " within " + FormatNumber(step.seconds) + " s",
                        found);
        between();
    }
    return {};
}

PlayResult Player::TapUntil(const Step& step) {
    return RunUntilHolds(step, [&] {
        // The object is looked up afresh each round, so it may appear late or vanish between taps.
        // A round without it, or without a collider on it, only waits.
        if (GameObject* object = engine_.Scenes().FindObject(step.name)) {
            Vec2 screen;
            if (ScreenPointOf(*object, screen)) TapAt(screen);
        }
        Seconds(kTapRepeatSeconds);
    });
}

PlayResult Player::RunStep(const Step& step) {
    log_mark_ = log_current_;
    log_current_ = log_lines_.size();
    sound_mark_ = sound_current_;
    sound_current_ = sounds_started_.size();
    request_mark_ = request_current_;
    request_current_ = RequestCount();
    if (options_.verbose) std::fprintf(stderr, "player: line %d\n", step.line);
    switch (step.kind) {
        case Step::Kind::Start:
            if (!engine_.Scenes().LoadScene(step.name))
                return Fail(step, "scene " + step.name + " to load", "an error");
            // One frame runs in the new scene before the next step looks at it.
            engine_.Frame();
            return {};
        case Step::Kind::Tap:
            return Tap(step);
        case Step::Kind::TapPoint:
            TapAt({step.x, step.y});
            return {};
        case Step::Kind::TapUntil:
            return TapUntil(step);
        case Step::Kind::Drag:
            return Drag(step);
        case Step::Kind::Wait:
            Seconds(step.seconds);
            return {};
        case Step::Kind::Until:
            return RunUntilHolds(step, [&] { engine_.Frame(); });
        case Step::Kind::Expect: {
            std::string found;
            if (!Holds(*step.condition, found)) return Fail(step, step.condition->Describe(), found);
            return {};
        }
        case Step::Kind::Screenshot: {
            // With screenshots turned off the step passes without writing a file, so the same
            // script runs either way.
            if (!options_.screenshots) return {};
            std::filesystem::path path = step.name;
            if (path.is_relative() && !options_.screenshot_dir.empty()) path = options_.screenshot_dir / path;
            if (!engine_.Screenshot(path.string()))
                return Fail(step, "a screenshot at " + path.string(), "an error");
            return {};
        }
        case Step::Kind::Store:
            Store(step);
            return {};
        case Step::Kind::Type:
            // Typed as one burst in one frame, as an input method commits a composed word.
            engine_.GetInput().TypeText(step.value);
            engine_.Frame();
            return {};
        case Step::Kind::Replay: {
            std::filesystem::path path = step.name;
            if (path.is_relative() && !options_.script_dir.empty()) path = options_.script_dir / path;
            std::ifstream in(path);
            if (!in) return Fail(step, "a recording at " + path.string(), "none");
            std::stringstream text;
            text << in.rdbuf();
            PlayResult r = Replay(text.str());
            if (!r.ok) r.message = "line " + std::to_string(step.line) + ": " + r.message;
            return r;
        }
    }
    return {};
}

PlayResult Player::Run(const Script& script) {
    for (const Step& step : script.steps) {
        PlayResult r = RunStep(step);
        if (!r.ok) return r;
    }
    return {};
}

// Feeds recorded pointer events back at their times, counted from the moment the replay starts.
// Before each event, frames run until one more would reach its time: with a step of 0.02, an event
// at 0.04 goes in after one frame, so the frame ending at 0.04 sees it. Events with equal times
// share a frame.
PlayResult Player::Replay(const std::string& recording_text) {
    std::istringstream in(recording_text);
    std::string line;
    const double start = engine_.Clock().realtime;
    Input& input = engine_.GetInput();
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the reported number matches the recording's
        // own lines.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        double at = 0;
        std::string what;
        float x = 0, y = 0;
        // The check is made as each line is reached, so events before an unreadable line have
        // already been played.
        if (!(words >> at >> what >> x >> y) || (what != "down" && what != "move" && what != "up"))
            return {false, "recording line " + std::to_string(number) + " unreadable: " + line};
        while (engine_.Clock().realtime - start + engine_.Options().step < at - 1e-9) engine_.Frame();
        if (what == "down")
            input.PointerDown({x, y});
        else if (what == "move")
            input.PointerMove({x, y});
        else
            input.PointerUp({x, y});
    }
    // The last event still needs a frame in which the game can see it.
    engine_.Frame();
    return {};
}

TapRecorder::TapRecorder(Engine& engine) : engine_(engine) {}

// Appends what the pointer did this frame, as lines like "1.2500 down 320.0 240.0". It should be
// called once per frame: skipping a frame can lose a press or release, and polling twice can write
// it twice.
void TapRecorder::Poll() {
    const Input& input = engine_.GetInput();
    const Vec2 p = input.PointerPosition();
    const double t = engine_.Clock().realtime;
    char line[96];
    auto add = [&](const char* what) {
        std::snprintf(line, sizeof line, "%.4f %s %.1f %.1f\n", t, what, p.x, p.y);
        text_ += line;
    };
    // A press already carries its position, so it replaces a move, and moves are written only
    // while the pointer is held and has changed place. The release is tested separately, so a
    // press and release in one frame give both lines in that order.
    if (input.GetPointerDown())
        add("down");
    else if (input.GetPointer() && !(p == last_))
        add("move");
    if (input.GetPointerUp()) add("up");
    // Updated even when nothing was written, so the next poll compares with this frame's position.
    last_ = p;
}

}  // namespace vn
