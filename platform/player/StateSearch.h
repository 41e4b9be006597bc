#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vn {

// One thing a player can do, written as the player-script lines that do it.
struct SearchMove {
    std::string label;                 // how reports name it
    std::vector<std::string> lines;    // script lines, played in order
    std::vector<std::string> targets;  // the objects it acts on
    // Tapped once the lines have played, when a tap reaches it then: a panel opened is closed again.
    std::string closer;
    // Played, and let come to rest, before `lines`: what the move takes in hand first.
    std::vector<std::string> select;
    // The index, in the same state's list, of the move this one repeats with something else in
    // hand; -1 for none. It is left out when that move ended alike whatever was in hand.
    int variant_of = -1;
};

struct SearchObservation {
    std::string key;        // what a player could tell apart, as canonical text; states are its hash
    nlohmann::json facts;   // what the reports read about the state
    bool terminal = false;  // not explored further (the goal, or the player left the scene)
    int progress = 0;       // how far along the state is; the furthest are explored first
};

// The game as the search drives it. The search forks the process, so the subject must keep no
// other thread alive and must be deterministic: the same moves from the same state end alike.
class SearchSubject {
  public:
    virtual ~SearchSubject() = default;
    virtual std::vector<SearchMove> Moves() = 0;
    // Plays the move and lets the game come to rest; false with a reason when it cannot be played.
    // `lines` receives the script lines that played it, waits included, so the path replays.
    virtual bool Play(const SearchMove& move, std::vector<std::string>& lines, std::string& error) = 0;
    // Plays lines written by Play again, exactly (no settling of its own).
    virtual bool Replay(const std::vector<std::string>& lines, std::string& error) = 0;
    virtual SearchObservation Observe() = 0;
    // Whether the move just played would have ended alike from every state the current one stands
    // for (a state stands for those that differ from it only in what a free move without any other
    // effect changes, such as the item in hand); the move's variants are then left out.
    virtual bool EndedAlike() const { return false; }
    // The data folder's files now live elsewhere under the same relative name: files the game
    // keeps open are opened again.
    virtual void DataFolderMoved() = 0;
};

struct SearchOptions {
    std::size_t state_budget = 20000;
    double seconds_budget = 60;
    // How states are visited again to try their moves. A state's process stays waiting while each
    // move is tried in a fork of it, and the new states behind a move are explored in that fork in
    // turn, up to this many waiting processes; a state at the end of the chain is reached again by
    // playing its path from the entry in a fresh fork. 1 replays every state; a large number
    // replays none.
    int chain = 8;
    // Workers exploring side by side. More than one needs `data_dir` relative to the working
    // folder, which each worker changes to a copy of its own.
    int workers = 1;
    std::string data_dir;      // put back after every trial, so one branch never sees another's files
    std::string records_file;  // keeps the search's records there, each state's fingerprint included
};

struct SearchNode {
    std::uint64_t hash = 0;
    nlohmann::json facts;
    bool terminal = false;
    bool expanded = false;  // every move of it was tried
    int depth = 0;
    std::vector<std::string> targets;  // objects its moves act on
};

struct SearchEdge {
    int from = 0;
    int to = 0;
    std::string label;
    std::vector<std::string> lines;
};

struct SearchFailure {
    int from = 0;
    std::string label;
    std::string what;
};

struct SearchGraph {
    std::vector<SearchNode> nodes;  // 0 is the entry
    std::vector<SearchEdge> edges;
    std::vector<SearchFailure> failures;  // moves that could not be played, or crashed the game
    std::vector<std::string> entry_lines;
    std::uint64_t moves_tried = 0;
    std::uint64_t moves_pruned = 0;  // changed nothing a player could tell
    std::uint64_t moves_skipped = 0;  // variants left out: the move they vary ended alike
    bool budget_hit = false;
    std::string budget_reason;
    double seconds = 0;
    int chain = 0;
    int workers = 1;
};

// Explores every state reachable from the subject's current state. Runs in this process's children;
// this process stays in the entry state. Fails (with a reason) when threads are alive, since a fork
// copies only the calling thread.
bool Search(SearchSubject& subject, const std::vector<std::string>& entry_lines, const SearchOptions& options,
            SearchGraph& graph, std::string& error);

// The number of threads of this process (1 when it cannot tell), once a thread just joined has gone.
int ThreadCount();

}  // namespace vn
