#pragma once
#include <functional>
#include <string>
#include <vector>

#include "apps/explore/ExploreReport.h"
#include "platform/player/StateSearch.h"

namespace vn {

class Engine;

struct ExploreOptions {
    std::string stage;  // "Opening", "Stage01", ...
    SearchOptions search;
    // Every item in hand a state of its own, each move tried with each: slow, and only there to
    // check that folding the hand (StageProbe) changes no verdict.
    bool every_hand = false;
    // Runs after the boot, before the stage is entered (a test plants its records here).
    std::function<void(Engine&)> before_entry;
};

struct ExploreOutcome {
    bool ok = false;
    std::string error;  // why the search could not run
    SearchGraph graph;
    StageFacts facts;
    ExploreFindings findings;
};

// The build settings an exploration runs with: the built-in sheets and hints, and every server of
// the maker at a loopback port nobody listens on, so each request fails at once, as for a player
// offline (a name lookup that waits for a resolver would stall every frame).
std::vector<std::string> ExploreBuildSettings();

// Enters the stage the way a player does (a fresh boot, the earlier stages' clears stored) and
// explores every state reachable from there. The log goes quiet on stderr for the search.
ExploreOutcome ExploreStage(Engine& engine, const ExploreOptions& options);

}  // namespace vn
