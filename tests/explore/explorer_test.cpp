// The stage explorer on its test stage, whose controller carries three faults on purpose: each is
// found, with the shortest path into it.
#include <algorithm>
#include <set>
#include <thread>

#include "apps/EmbeddedDevServer.h"
#include "apps/explore/StageExplorer.h"
#include "game/data/DbManager.h"
#include "platform/db/Database.h"
#include "platform/player/StateSearch.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {
namespace {

// The coin's step has a hint the sheet holds (row 1); the bell's step has a number no row has.
void PlantTrapStageRecords(Engine&) {
    Database db = Database::Open(DbManager::DatabasePath());
    ASSERT_TRUE(db.IsValid());
    for (const char* sql :
         {"INSERT INTO ObjectDataSource (name_jp, name, stat, section_data, action_data, trigger_data) "
          "VALUES ('coin', 'St99_GetCoin', '', 'Sc00', 'Get', 'item_coin_01@St99_Coin')",
          "INSERT INTO ObjectDataSource (name_jp, name, stat, section_data, action_data, trigger_data) "
          "VALUES ('bell', 'St99_UseCoin', '', 'Sc00', 'Use', 'item_coin_01@St99_Goal')",
          "INSERT INTO ProgressDataSource (object_name, clear_stat, is_hint, is_answer, isclear, hint_no, "
          "stage_no) VALUES ('St99_GetCoin', 'AVAILABLE', 0, 0, 9, 1, 99)",
          "INSERT INTO ProgressDataSource (object_name, clear_stat, is_hint, is_answer, isclear, hint_no, "
          "stage_no) VALUES ('St99_UseCoin', 'USED', 0, 0, 9, 1962, 99)"})
        ASSERT_TRUE(db.Execute(sql).ok) << sql;
}

class ExplorerOnTrapStage : public EngineFixture {
  protected:
    void SetUp() override {
        InstallBuildSettings(ExploreBuildSettings(), nullptr);
        EngineFixture::SetUp();
        // The trap stage is no stage of the build; its clear is sent to no server.
        ExpectErrors();
    }

    ExploreOutcome Explore(bool every_hand = false) {
        ExploreOptions options;
        options.stage = "Stage99";
        options.every_hand = every_hand;
        options.search.seconds_budget = 300;
        options.before_entry = PlantTrapStageRecords;
        return ExploreStage(engine(), options);
    }
};

const FoundState* Shortest(const std::vector<FoundState>& found, const std::string& what) {
    const FoundState* best = nullptr;
    for (const FoundState& s : found)
        if (s.what.find(what) != std::string::npos && (!best || s.path.size() < best->path.size())) best = &s;
    return best;
}

TEST_F(ExplorerOnTrapStage, ReportsEachPlantedFaultWithThePathIntoIt) {
    const ExploreOutcome out = Explore();
    ASSERT_TRUE(out.ok) << out.error;
    const ExploreFindings& f = out.findings;
    EXPECT_FALSE(f.incomplete);
    EXPECT_TRUE(f.clear_reachable);
    EXPECT_TRUE(f.Failed());

    struct Case {
        const char* fault;
        const std::vector<FoundState>& found;
        const char* what;
        std::vector<std::string> path;
    };
    const Case cases[] = {
        {"the trap takes the bell away",
         f.soft_locks,
         "clear cannot be reached",
         {"tap Rooms/Room0/St99_Trap"}},
        {"the bell's step has no hint row", f.stalled_hints, "hint 1962", {"tap Rooms/Room0/St99_Coin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const FoundState* s = Shortest(c.found, c.what);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->path, c.path);
        EXPECT_EQ(s->via, c.path.back());
    }
    const auto& unreached = f.unreached_objects;
    EXPECT_NE(std::find(unreached.begin(), unreached.end(), "Rooms/Room0/St99_Lamp"), unreached.end());
    EXPECT_EQ(std::find(unreached.begin(), unreached.end(), "Rooms/Room0/St99_Coin"), unreached.end());
    EXPECT_EQ(f.progress_never_done, std::vector<std::string>{})
        << "both steps are done on the way to the clear";

    // The way to the clear it writes plays through the player, from the boot to the clear panel.
    std::string script;
    for (const std::string& line : f.clear_script) script += line + "\n";
    Play(script);
}

// What a player tells apart in each state, the item in hand left out.
std::set<std::string> StatesButTheHand(const SearchGraph& g) {
    std::set<std::string> states;
    for (const SearchNode& n : g.nodes) {
        nlohmann::json facts = n.facts;
        facts.erase("item");
        states.insert(facts.dump());
    }
    return states;
}

std::vector<std::vector<std::string>> Paths(const std::vector<FoundState>& found) {
    std::vector<std::vector<std::string>> paths;
    for (const FoundState& s : found) paths.push_back(s.path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The explorer folds the states that differ only in the item selected (the coin or the ticket) into
// one, and tries a move with each item in hand only when it read the hand (the ticket opens the
// gate, the coin rings the bell). Against every hand as a state of its own, it must reach the same
// states but for the hand and come to the same verdicts, for less.
TEST_F(ExplorerOnTrapStage, FoldingTheItemInHandKeepsEveryStateAndVerdict) {
    const ExploreOutcome folded = Explore();
    const ExploreOutcome every = Explore(true);
    ASSERT_TRUE(folded.ok) << folded.error;
    ASSERT_TRUE(every.ok) << every.error;
    ASSERT_FALSE(folded.findings.incomplete);
    ASSERT_FALSE(every.findings.incomplete);

    EXPECT_EQ(StatesButTheHand(folded.graph), StatesButTheHand(every.graph));
    const ExploreFindings& a = folded.findings;
    const ExploreFindings& b = every.findings;
    EXPECT_EQ(a.clear_reachable, b.clear_reachable);
    EXPECT_EQ(a.clear_path.size(), b.clear_path.size());
    EXPECT_EQ(a.soft_locked_states > 0, b.soft_locked_states > 0);
    ASSERT_FALSE(a.soft_locks.empty());
    ASSERT_FALSE(b.soft_locks.empty());
    EXPECT_EQ(a.soft_locks.front().path, b.soft_locks.front().path);
    EXPECT_EQ(Paths(a.stalled_hints), Paths(b.stalled_hints));
    EXPECT_EQ(a.open_texts.empty(), b.open_texts.empty());
    EXPECT_EQ(a.unreached_objects, b.unreached_objects);
    EXPECT_EQ(a.progress_never_done, b.progress_never_done);
    EXPECT_GT(folded.graph.moves_skipped, 0u);
    EXPECT_LT(folded.graph.nodes.size(), every.graph.nodes.size());
    EXPECT_LT(folded.graph.moves_tried, every.graph.moves_tried);
}

// A dead end is a soft-lock; a state one of whose moves could not be played may lead anywhere.
TEST(ExploreAnalysis, AStateWithAMoveThatFailedIsNoSoftLock) {
    SearchGraph g;
    auto node = [&](nlohmann::json facts, bool terminal) {
        SearchNode n;
        n.facts = std::move(facts);
        n.terminal = terminal;
        n.expanded = !terminal;
        n.depth = g.nodes.empty() ? 0 : 1;
        g.nodes.push_back(n);
    };
    node({{"goal", false}}, false);  // the entry
    node({{"goal", true}}, true);    // the clear
    node({{"goal", false}}, false);  // a dead end
    node({{"goal", false}}, false);  // its move crashed the game
    for (int to : {1, 2, 3}) g.edges.push_back({0, to, "tap " + std::to_string(to), {}});
    g.failures.push_back({3, "tap Door", "the game crashed (signal 11)"});

    const ExploreFindings f = Analyse(g, StageFacts{});
    ASSERT_TRUE(f.clear_reachable);
    ASSERT_EQ(f.soft_locks.size(), 1u);
    EXPECT_EQ(f.soft_locks[0].state, 2);
    EXPECT_EQ(f.failures.size(), 1u);
}

// The ad network joins its delivery thread before it returns; the kernel may still list that thread
// for a moment, which made the explorer refuse to fork now and then.
TEST(ExploreThreads, AThreadJustJoinedIsNotCountedAsAlive) {
    for (int i = 0; i < 200; ++i) {
        std::thread([] {}).join();
        ASSERT_EQ(ThreadCount(), 1) << "after join " << i;
    }
}

}  // namespace
}  // namespace vn::test
