// The stage explorer on its test stage, whose controller carries three faults on purpose: each is
// found, with the shortest path into it.
#include <algorithm>

#include "apps/EmbeddedDevServer.h"
#include "apps/explore/StageExplorer.h"
#include "game/data/DbManager.h"
#include "platform/db/Database.h"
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

    ExploreOutcome Explore() {
        ExploreOptions options;
        options.stage = "Stage99";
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
}

}  // namespace
}  // namespace vn::test
