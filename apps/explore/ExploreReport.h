#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/player/StateSearch.h"

namespace vn {

// What the explorer knows about the stage besides the graph of its states.
struct StageFacts {
    std::string stage;
    std::string goal_condition;                  // a player-script condition that holds at the goal
    std::vector<std::string> tappables;          // every object of the stage with a collider
    std::vector<std::string> progress_rows;      // the stage's PROGRESS rows, by object name
    std::vector<std::vector<std::string>> hint;  // the HINT sheet, row number = hint number
    bool packaged_hint = true;                   // the stage's packaged hint and answer texts exist
    bool every_hand = false;                     // each item in hand was a state of its own
};

// A reachable state worth a line in the report, with the shortest path into it.
struct FoundState {
    int state = 0;
    std::string via;                // the move that led into it
    std::vector<std::string> path;  // move labels from the entry
    std::string text;               // the open text, if any
    std::string what;               // why it is reported
};

struct ExploreFindings {
    bool clear_reachable = false;
    std::vector<std::string> clear_path;    // move labels
    std::vector<std::string> clear_script;  // a player script that plays it
    std::vector<FoundState> soft_locks;     // the first state of each trap: the clear is out of reach
    std::size_t soft_locked_states = 0;     // every state the clear cannot be reached from
    std::vector<FoundState> open_texts;     // a text opens that no button closes
    std::vector<std::string> progress_never_done;
    std::vector<FoundState> stalled_hints;  // one per hint number
    std::vector<std::string> unreached_objects;
    std::vector<FoundState> failures;  // moves that could not be played or crashed the game
    bool incomplete = false;           // the budget cut the search short

    // A soft-lock, a clear out of reach or a stalled hint. A search cut short by its budget has not
    // shown the clear out of reach; the soft-locks it reports lead only to states it explored.
    bool Failed() const {
        return (!clear_reachable && !incomplete) || !soft_locks.empty() || !stalled_hints.empty();
    }
};

ExploreFindings Analyse(const SearchGraph& graph, const StageFacts& facts);
std::string ReportText(const SearchGraph& graph, const StageFacts& facts, const ExploreFindings& found);
nlohmann::json ReportJson(const SearchGraph& graph, const StageFacts& facts, const ExploreFindings& found);

}  // namespace vn
