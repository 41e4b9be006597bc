#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/player/Player.h"
#include "platform/player/StateSearch.h"

namespace vn {

class BtnManager;
class Engine;
class GameManager;
class GameObject;
class ItemManager;
class QueryManager;
class ScreenManager;
class StoryText;
class UpscreenManager;

// What counts as having finished the scene explored.
struct StageGoal {
    std::string scene;   // this scene loaded (the prologue ends when the stage is)
    std::string active;  // or this object active (a stage ends on the clear panel's button)
};

// The game seen as a player sees it, for the state search: every tap a player could make on what is
// on screen now (found through the same picking the taps go through), each puzzle input's
// configured answer and one wrong one, and a fingerprint of what the player could tell apart.
class StageProbe : public SearchSubject {
  public:
    // `every_hand`: no folding of the item in hand (see AddHandVariants).
    StageProbe(Engine& engine, std::string stage, StageGoal goal, bool every_hand = false);

    // Plays the lines that bring the player into the stage and lets it come to rest.
    bool Enter(const std::vector<std::string>& lines, std::vector<std::string>& played, std::string& error);

    std::vector<SearchMove> Moves() override;
    bool Play(const SearchMove& move, std::vector<std::string>& lines, std::string& error) override;
    bool Replay(const std::vector<std::string>& lines, std::string& error) override;
    SearchObservation Observe() override;
    bool EndedAlike() const override { return ended_alike_; }
    void DataFolderMoved() override;

    // Every object of the stage scene with a collider, active or not: what moves could reach.
    std::vector<std::string> TappableObjects() const;
    // The stage's progress rows (object names, in id order), as the database holds them.
    std::vector<std::string> ProgressRows() const;

  private:
    bool Run(const std::vector<std::string>& lines, std::string& error);
    // Frames until nothing a player sees changes and no timed sequence is left; how many it took.
    int Settle();
    std::string SceneKey() const;
    // The managers read in every state, found in one walk of the active objects (each the first
    // of its type, as FindObjectOfType finds it): seven walks, each casting every component, cost
    // more than the move's frames.
    struct Managers {
        GameManager* game = nullptr;
        ItemManager* items = nullptr;
        UpscreenManager* ups = nullptr;
        ScreenManager* screens = nullptr;
        BtnManager* btn = nullptr;
        StoryText* text = nullptr;
        QueryManager* db = nullptr;
    };
    Managers FindManagers() const;
    std::string RecordsKey(QueryManager* db, nlohmann::json& facts) const;
    // The item boxes, as the hand sees them: which item the hand stands for, and its box.
    struct Hand {
        bool boxes_take_taps = false;  // a tap on any full box selects its item, and nothing else
        std::string held;              // ItemManager's item in hand
        std::string canonical;         // the first held item by name; the hand its states stand for
        std::vector<std::pair<std::string, std::string>> boxes;  // (item, box path) of the full boxes
        std::string BoxOf(const std::string& item) const;
        // A state whose selection alone is free to change stands for every item in hand.
        bool StandsForAll() const { return boxes_take_taps && held == canonical + "_use"; }
    };
    Hand HandNow(const Managers& m) const;
    // Brings a hand that is free to change to the canonical item (one tap on its box).
    bool Canonical(const Hand& hand, std::vector<std::string>& lines, std::string& error);
    void AddHandVariants(std::vector<SearchMove>& moves) const;
    // Whether a tap on the object's centre reaches it now.
    static bool Reachable(const GameObject& object);
    // Whether a tap at the point reaches the object, through the pointer or the stage's tap check.
    static bool TapReaches(const GameObject& object, Vec2 screen, std::string& receivers);

    Engine& engine_;
    std::string stage_;
    StageGoal goal_;
    Player player_;
    std::set<std::string> background_;  // names of the tasks still waiting once the stage was entered
    bool every_hand_ = false;
    bool ended_alike_ = false;
};

}  // namespace vn
