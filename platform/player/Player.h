#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/player/Script.h"

namespace vn {

class Engine;
class GameObject;

// A request the server behind the game received, as `request` conditions compare it.
struct ReceivedRequest {
    std::string method;
    std::string path;
    // The query's pairs and then the form's, in the order sent.
    std::vector<std::pair<std::string, std::string>> fields;
};

struct PlayerOptions {
    std::string database_file;   // for `db` conditions; relative paths are in the data folder
    std::string screenshot_dir;  // where `screenshot FILE` writes relative names ("" = current folder)
    bool screenshots = true;     // false: `screenshot` steps are passed over (a walkthrough run in CI)
    std::string script_dir;      // where `replay FILE` finds relative names
    bool verbose = false;        // prints each step as it runs
    // Every request the server has received so far, oldest first; unset when no server runs.
    std::function<std::vector<ReceivedRequest>()> requests;
};

struct PlayResult {
    bool ok = true;
    std::string message;  // "line N: expected ..., found ..."
};

// Plays a script against a running engine the way a player would: every tap goes through the real
// input and picking, so blockers and overlapping colliders decide who gets it.
class Player {
  public:
    Player(Engine& engine, PlayerOptions options);
    ~Player();

    PlayResult Run(const Script& script);
    PlayResult RunStep(const Step& step);

    // Building blocks, also used by tests that drive the engine directly.
    void Frames(int count);
    void Seconds(double seconds);
    void TapAt(Vec2 screen);
    // The screen point of the centre of the object's collider; false when it has none.
    static bool ScreenPointOf(const GameObject& object, Vec2& screen);
    bool Holds(const Condition& condition, std::string& found);

    // Replays taps recorded from a window session: lines "TIME down|move|up X Y".
    PlayResult Replay(const std::string& recording_text);

  private:
    PlayResult Fail(const Step& step, const std::string& expected, const std::string& found) const;
    PlayResult Tap(const Step& step);
    PlayResult Drag(const Step& step);
    PlayResult TapUntil(const Step& step);
    // Runs `between` until the step's condition holds or its time limit passes.
    PlayResult RunUntilHolds(const Step& step, const std::function<void()>& between);
    void Store(const Step& step);
    bool HoldsRequest(const Condition& condition, std::string& found) const;
    bool HoldsFile(const Condition& condition, std::string& found) const;
    std::size_t RequestCount() const;

    Engine& engine_;
    PlayerOptions options_;
    int log_listener_ = 0;
    std::vector<std::string> log_lines_;
    std::size_t log_mark_ = 0;     // lines before this were logged before the previous step
    std::size_t log_current_ = 0;  // where the step now running began
    int sound_listener_ = 0;
    std::vector<std::string> sounds_started_;  // "se/NAME" or "bgm/NAME", as the audio started them
    std::size_t sound_mark_ = 0;
    std::size_t sound_current_ = 0;
    std::size_t request_mark_ = 0;
    std::size_t request_current_ = 0;
    std::size_t opened_mark_ = 0;  // addresses asked for before this player began are not its own
};

// Records a window session's pointer events, with their game time, for Player::Replay.
class TapRecorder {
  public:
    explicit TapRecorder(Engine& engine);
    // Call once per frame after input is polled (Engine::on_input_polled).
    void Poll();
    const std::string& Text() const { return text_; }

  private:
    Engine& engine_;
    std::string text_;
    Vec2 last_;
};

}  // namespace vn
