/*
 * Runs Stage_query against a real database and a local devserver to check what entering a stage
 * leaves in the progress and object tables. Entry first resets both tables, then replays the sheet
 * rows of the earlier stages, from a download or from the built-in sheet. A test seeds the tables,
 * enters a stage, waits for the log line that ends the pass and reads the tables back with SQL.
 * The order matters: seeding must be over before a stage is entered, and the settings for the
 * replay must be in place by then.
 */
#include "game/app/Stage_query.h"

#include <gtest/gtest.h>

#include <string>

#include "game/app/HttpCsvLoader.h"
#include "game/data/QueryManager.h"
#include "tests/game/app/BootTest.h"
#include "tools/devserver/DevServer.h"

namespace vn {
namespace {

class StageQueryTest : public test::BootFixture {
  protected:
    void SetUp() override {
        BootFixture::SetUp();
        ASSERT_TRUE(server_.Start());
    }

    // The seed of the test sheets (three stages) from the devserver, then dirt a stage run leaves.
    void SeedThreeStages(std::vector<std::string> extra = {}) {
        extra.push_back("SHEET_BASE_URL=" + server_.BaseUrl());
        // The title's questionnaire asks for its definition too: from here, and answered before a
        // stage is entered, never the outside world, whose failing name lookup would land as a
        // warning in the middle of the stage's entry.
        extra.push_back("subbaseurl=" + server_.BaseUrl() + "/sub/");
        Configure(extra);
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(RunUntil([&] { return Logged("SuccessFull!!!") > 0; }));
        // Each update leaves something the entry has to deal with: every object open, stage 3
        // already cleared and hint 6 already shown. The first two must be reset, the hint mark
        // must survive.
        ASSERT_EQ(test::Sqlite(DbPath(),
                               "UPDATE ObjectDataSource SET stat = 'OPEN';"
                               "UPDATE ProgressDataSource SET isclear = 1 WHERE stage_no = 3;"
                               "UPDATE ProgressDataSource SET is_hint = 1 WHERE hint_no = 6;"),
                  "");
    }

    // A stage scene's database objects and its Stage_query; runs until the replay has ended.
    QueryManager* EnterStage(int stage, const std::string& ended = "stagequery終わり recieve_stagequery") {
        Scene* scene = engine().Scenes().CreateScene("Stage0" + std::to_string(stage));
        auto object = std::make_unique<GameObject>("StageQuery");
        DbManager* db = object->AddComponent<DbManager>();
        auto* loader = object->AddComponent<HttpCsvLoader>();
        auto* queries = object->AddComponent<QueryManager>();
        auto* query = object->AddComponent<Stage_query>();
        // The references and the stage number are set before AddRoot, so they are in place before
        // the scene can run the components.
        loader->dbManager = db;
        queries->dbManager = db;
        query->httpcsvloader = loader;
        query->queryManager = queries;
        query->stagenum = stage;
        scene->AddRoot(std::move(object));
        // Lines logged earlier, by the boot or another pass, would otherwise end the wait below at
        // once.
        lines_.clear();
        // Stage 1 has no earlier stages to replay, so its pass is over with the reset and the
        // usual closing line is not waited for.
        const bool waits = stage != 1;
        EXPECT_TRUE(
            RunUntil([&] { return !waits ? Logged("UpdProgressDataClearReset") > 0 : Logged(ended) > 0; }));
        // The scene owns the object, so the pointer is good only while that scene lives.
        return queries;
    }

    // One character for each progress row: "119999" means that rows 1 and 2 are cleared and the
    // other four are back at 9.
    std::string Marks() {
        return test::Sqlite(DbPath(), "SELECT group_concat(isclear, '') FROM ProgressDataSource;");
    }
    // An object whose state was reset shows as its name and a bare "=", as in "St02_Ticket=".
    std::string States() {
        return test::Sqlite(DbPath(), "SELECT group_concat(name || '=' || stat, ' ') FROM ObjectDataSource;");
    }

    DevServer server_{{VN_TEST_DATA_DIR}};
};

// What the tables must hold after entering `stage` on the dirtied three-stage seed.
struct EntryCase {
    int stage;
    const char* marks;  // isclear of every progress row, in id order
    const char* states;
};

// StageQueryTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StageEntryTest : public StageQueryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(StageEntryTest, ReplaysExactlyTheRowsOfTheEarlierStages) {
    SeedThreeStages();
    QueryManager* queries = EnterStage(GetParam().stage);
    EXPECT_EQ(Marks(), GetParam().marks);
    EXPECT_EQ(States(), GetParam().states);
    // Row 6 keeps its hint mark: the reset covers isclear and stat, not is_hint.
    EXPECT_EQ(test::Sqlite(DbPath(), "SELECT group_concat(is_hint, '') FROM ProgressDataSource;"), "000001");
    // The expected number is that of the stage's first row not cleared. With stage 2 the marks are
    // "119999", so hint 3 comes first; with stage 3 they are "111119", which leaves 6.
    EXPECT_EQ(queries->GetNoClearHintno(GetParam().stage), GetParam().stage == 3   ? 6
                                                           : GetParam().stage == 2 ? 3
                                                                                   : 1);
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

// Stage 1 owns rows 1 and 2, stage 2 rows 3 to 5 and stage 3 row 6. Entering stage 3 thus clears
// five rows and puts its own back from 1 to 9. States left blank show that the OPEN written by the
// seeding step is gone.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageEntryTest,
    ::testing::Values(EntryCase{1, "999999",
                                "St01_GetKey= St01_UseKey= St02_Ticket= St02_CheckBox= St03_CheckTable="},
                      EntryCase{2, "119999",
                                "St01_GetKey=AVAILABLE St01_UseKey=USED St02_Ticket= St02_CheckBox= "
                                "St03_CheckTable="},
                      EntryCase{3, "111119",
                                "St01_GetKey=AVAILABLE St01_UseKey=USED St02_Ticket=USED St02_CheckBox=OPEN "
                                "St03_CheckTable="}),
    [](const auto& test_case) { return "Stage" + std::to_string(test_case.param.stage); });

// Entering stage 2 marks every step of stage 1 done and none of its own.
void ExpectEarlierStagesReplayed(const std::filesystem::path& db) {
    // Without this check an empty table would pass the next one, which only counts wrong rows.
    EXPECT_NE(test::Sqlite(db, "SELECT COUNT(*) FROM ProgressDataSource WHERE stage_no = 1;"), "0");
    // Both comparisons give 0 or 1, so a row counts when they differ: a stage 1 row still at 9
    // gives 0 <> 1, a cleared stage 2 row gives 1 <> 0.
    EXPECT_EQ(
        test::Sqlite(db, "SELECT COUNT(*) FROM ProgressDataSource WHERE (isclear = 1) <> (stage_no < 2);"),
        "0");
}

TEST_F(StageQueryTest, StageOneOnlyResetsAndDownloadsNothing) {
    SeedThreeStages();
    server_.ClearRequests();
    EnterStage(1);
    // EnterStage returns as soon as the reset is logged; the extra frames give a late request the
    // chance to show up.
    for (int i = 0; i < 10; ++i) engine().Frame();
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(StageQueryTest, TheLocalLoadTypeReplaysTheBuiltInSheet) {
    // The server address is set although nothing should be fetched, so that a stray request would
    // reach this server and be seen.
    Configure({"SetupLoadType=Local", "HintLoadType=Local", "SHEET_BASE_URL=" + server_.BaseUrl()});
    ASSERT_TRUE(Boot());
    server_.ClearRequests();
    EnterStage(2);
    ExpectEarlierStagesReplayed(DbPath());
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

TEST_F(StageQueryTest, AFailedDownloadReplaysTheBuiltInSheet) {
    // Only the seed is local here; the replay still asks the server. With no retries the first
    // HTTP 500 is final, which leads to exactly one logged problem.
    Configure({"SetupLoadType=Local", "SHEET_BASE_URL=" + server_.BaseUrl(), "SHEET_RETRY_COUNT=0"});
    ASSERT_TRUE(Boot());
    server_.SetFault("/spreadsheets", {Fault::Kind::Http500});
    EnterStage(2);
    ExpectEarlierStagesReplayed(DbPath());
    ASSERT_EQ(problems_.size(), 1u);
}

// `progress` is the text served as PROGRESS.csv, `marks` the isclear digits expected after
// entering stage 3.
struct SheetCase {
    const char* name;
    const char* progress;
    const char* marks;
};

class DownloadedPassTest : public StageQueryTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(DownloadedPassTest, EndsWhereTheSheetSays) {
    SeedThreeStages();
    const auto content = test::FreshTempDir("progress_sheet");
    std::filesystem::create_directories(content / "bundles/myresources");
    std::ofstream(content / "bundles/myresources/PROGRESS.csv") << GetParam().progress;
    DevServer other({content});
    ASSERT_TRUE(other.Start());
    // The seed came from the first server, so the database keeps its six rows; only the replay
    // reads the sheet under test.
    Configure({"SHEET_BASE_URL=" + other.BaseUrl()});
    EnterStage(3);
    EXPECT_EQ(Marks(), GetParam().marks);
    EXPECT_TRUE(problems_.empty()) << problems_.front();
    other.Stop();
    std::filesystem::remove_all(content);
}

// Entering stage 3 replays rows with a stage below 3. In the first two cases row 1 is marked, then
// the blank or short row stops the pass before the last line, giving "199999". In the third, stage
// "x" is passed over without ending the pass and " 1 " still reads as 1, so only the second row is
// marked: "919999".
INSTANTIATE_TEST_SUITE_P(
    Sheets, DownloadedPassTest,
    ::testing::Values(
        SheetCase{"EmptyStageColumnEndsThePass",
                  "object_name,clear_stat,is_hint,is_answer,isclear,STAGE,stage_no\n"
                  "St01_GetKey,AVAILABLE,0,0,9,1,1\n,,,,,,\nSt01_UseKey,USED,0,0,9,2,1\n",
                  "199999"},
        SheetCase{"ShortRowEndsThePassQuietly",
                  "St01_GetKey,AVAILABLE,0,0,9,1,1\nSt01_UseKey,USED\nSt02_Ticket,AVAILABLE,0,0,9,3,2\n",
                  "199999"},
        SheetCase{"StageThatIsNotANumberIsSkipped",
                  "St01_GetKey,AVAILABLE,0,0,9,1,x\nSt01_UseKey,USED,0,0,9,2, 1 \n", "919999"},
        SheetCase{"QuotedFieldsAreRead", "\"St01_GetKey\",\"AVAILABLE\",0,0,9,\"1\",\"2\"\n", "199999"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace vn
