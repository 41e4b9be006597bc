#pragma once
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "platform/player/Player.h"

namespace vn {

class Engine;

struct MonkeyResult {
    bool ok = true;
    std::string message;             // the step that failed, as the player says it
    int actions = 0;                 // actions played
    std::set<std::string> scenes;    // every scene the monkey saw loaded
};

// A frantic player: taps what is on screen and where nothing is, drags things about, presses back
// at any moment and waits a little or not at all, across every scene it reaches. Each action is a
// line of a player script, written out as it is played, so a run that breaks the game is a script
// varnelo-play replays exactly (the engine runs on its virtual clock with a fixed seed).
class Monkey {
  public:
    Monkey(Engine& engine, Player& player, std::uint64_t seed);

    // Plays `actions` actions from wherever the game is; `script` (optional) gets every line.
    MonkeyResult Run(int actions, std::ostream* script);

  private:
    std::string NextAction();
    std::string TapOnSomething();
    std::string DragSomething();
    std::string RandomPoint();

    Engine& engine_;
    Player& player_;
    std::mt19937_64 random_;
};

// Whether a player can still get on after whatever happened before: a new start on the same data
// folder reaches the title and, through its select button, the stage select. `message` says where
// it stopped when it cannot.
bool PlayableAfterRestart(Engine& engine, Player& player, std::string& message);

}  // namespace vn
