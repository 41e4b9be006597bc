/*
 * Runs the start-up from the Boot scene to ServerCheck and checks the tables and settings it
 * leaves behind. Tables are seeded either from the built-in sheets or from a local DevServer, and
 * row counts are read back with the sqlite3 command, apart from the game's own code. Later tests
 * start again on prepared data: a finished database, one whose setting is missing, leftover
 * tables, or an unknown setting. An edited row or the log tells whether seeding ran a second time.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/app/BootController.h"
#include "game/app/HttpCsvLoader.h"
#include "platform/net/HttpClient.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/app/BootTest.h"
#include "tools/devserver/DevServer.h"

namespace vn {
namespace {

// Pairs a sheet's name with the table seeded from it.
struct Table {
    const char* sheet;
    const char* table;
};
constexpr Table kTables[] = {
    {"SAVEDATA", "SaveDataSource"}, {"OBJECTDATA", "ObjectDataSource"}, {"PROGRESS", "ProgressDataSource"}};

class FirstStartTest : public test::BootFixture {
  protected:
    // The end state that a completed start must leave, however it got there: as many rows as each
    // sheet has data lines, both settings written and the database's user_version at 1.
    void ExpectCompleteTables() {
        for (const Table& t : kTables)
            EXPECT_EQ(test::SqliteCount(DbPath(), t.table), test::SheetDataLines(t.sheet)) << t.table;
        SettingsStore* settings = SettingsStore::Current();
        EXPECT_EQ(settings->GetString("CREATETABLE"), "YES");
        EXPECT_EQ(settings->GetString("MUTESETTING"), "OFF");
        EXPECT_EQ(test::Sqlite(DbPath(), "PRAGMA user_version;"), "1");
    }
};

TEST_F(FirstStartTest, LocalModeSeedsEachBuiltInSheetOnceAndGoesOn) {
    Configure({"SetupLoadType=Local"});
    ASSERT_TRUE(Boot());
    ExpectCompleteTables();
    for (const char* line :
         {"SaveDataSource Table 作成", "ObjectDataSource Table 作成", "ProgressDataSource Table 作成",
          "isSavedatasource インサート終了", "isObjectdatasource インサート終了",
          "isProgressdatasource インサート終了", "SyokaiSave"})
        EXPECT_EQ(Logged(line), 1) << line;
    EXPECT_EQ(
        test::Sqlite(DbPath(), "SELECT trigger_data FROM ObjectDataSource WHERE name='St01_GetPaper01';"),
        "item_paper_01@Sc00_Tile");
    // SQLite joins the type name and the value, so "integer9" shows that the 9 was stored as a
    // number; text would give "text9".
    EXPECT_EQ(test::Sqlite(DbPath(), "SELECT typeof(isclear) || isclear FROM ProgressDataSource LIMIT 1;"),
              "integer9");
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

TEST_F(FirstStartTest, RemoteModeFetchesTheSheetsOneAfterAnother) {
    DevServer server({VN_CONTENT_DIR});
    ASSERT_TRUE(server.Start());
    Configure({"SHEET_BASE_URL=" + server.BaseUrl()});
    ASSERT_TRUE(engine().Scenes().LoadScene("Boot"));

    std::size_t most_in_flight = 0;
    int progress_rows_at_server_check = -1;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled before each frame, so two sheets requested together would raise the maximum to
        // 2.
        most_in_flight = std::max(most_in_flight, HttpClient::Current()->Pending());
        if (ActiveScene() != "ServerCheck") return false;
        // Counted at the first sight of ServerCheck, to prove that the last sheet was fully
        // written before the scene changed.
        progress_rows_at_server_check = test::SqliteCount(DbPath(), "ProgressDataSource");
        return true;
    }));

    std::vector<std::string> sheets;
    for (const RecordedRequest& r : server.Requests()) {
        EXPECT_EQ(r.path, "/spreadsheets/d/" + HttpCsvLoader::SHEET_ID() + "/gviz/tq");
        EXPECT_EQ(r.query.at("tqx"), "out:csv");
        sheets.push_back(r.query.at("sheet"));
    }
    EXPECT_EQ(sheets, (std::vector<std::string>{"SAVEDATA", "OBJECTDATA", "PROGRESS"}));
    EXPECT_EQ(most_in_flight, 1u);
    EXPECT_EQ(progress_rows_at_server_check, test::SheetDataLines("PROGRESS"));
    ExpectCompleteTables();
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

TEST_F(FirstStartTest, ALaterStartGoesStraightToServerCheck) {
    Configure({"SetupLoadType=Local"});
    ASSERT_TRUE(Boot());
    // Marks one row as a player's progress would. Seeding again would wipe the mark, so the sum of
    // 1 at the end proves that the data was kept.
    test::Sqlite(DbPath(), "UPDATE ProgressDataSource SET is_hint = 1 WHERE hint_no = 2;");
    lines_.clear();

    ASSERT_TRUE(engine().Scenes().LoadScene("Boot"));
    // Two frames are all that a start with nothing to seed may take.
    engine().Frame();
    engine().Frame();
    EXPECT_EQ(ActiveScene(), "ServerCheck");
    EXPECT_EQ(Logged("SaveDataSource Table 作成"), 0);
    EXPECT_EQ(Logged("SyokaiSave"), 0);
    ExpectCompleteTables();
    EXPECT_EQ(test::Sqlite(DbPath(), "SELECT SUM(is_hint) FROM ProgressDataSource;"), "1");
}

TEST_F(FirstStartTest, ADatabaseSeededBeforeTheSettingsWereWrittenIsKept) {
    Configure({"SetupLoadType=Local"});
    ASSERT_TRUE(Boot());
    test::Sqlite(DbPath(), "UPDATE ProgressDataSource SET is_answer = 1 WHERE hint_no = 3;");
    // Leaves the state of a start that ended after the seeding but before the setting was written.
    SettingsStore::Current()->DeleteKey("CREATETABLE");
    lines_.clear();

    ASSERT_TRUE(engine().Scenes().LoadScene("Boot"));
    // ServerCheck was already the active scene before this start, so its name alone proves
    // nothing. The log was cleared above, so the line can only come from the second load.
    ASSERT_TRUE(
        RunUntil([&] { return ActiveScene() == "ServerCheck" && Logged("scene loaded: ServerCheck") > 0; }));
    EXPECT_EQ(Logged("SyokaiSave"), 0);
    ExpectCompleteTables();
    EXPECT_EQ(test::Sqlite(DbPath(), "SELECT SUM(is_answer) FROM ProgressDataSource;"), "1");
}

TEST_F(FirstStartTest, UnmarkedTablesOfAnEarlierTryAreReplaced) {
    Configure({"SetupLoadType=Local"});
    // Builds a table with other columns and one row before the first start. The database's
    // user_version is not set here and stays at SQLite's default of 0, unlike the 1 that a
    // completed start leaves.
    ASSERT_EQ(test::Sqlite(DbPath(),
                           "CREATE TABLE ProgressDataSource (id INTEGER PRIMARY KEY, object_name TEXT);"
                           "INSERT INTO ProgressDataSource (object_name) VALUES ('half');"),
              "");
    ASSERT_TRUE(Boot());
    ExpectCompleteTables();
    EXPECT_EQ(test::Sqlite(DbPath(), "SELECT COUNT(*) FROM ProgressDataSource WHERE object_name='half';"),
              "0");
}

TEST_F(FirstStartTest, AnUnknownCreateTableValueLeavesTheBootSceneIdle) {
    // Neither a missing value nor "YES", so the start neither seeds nor goes on; it logs a single
    // warning or error and stays in Boot.
    SettingsStore::Current()->SetString("CREATETABLE", "MAYBE");
    ASSERT_TRUE(engine().Scenes().LoadScene("Boot"));
    for (int i = 0; i < 30; ++i) engine().Frame();
    EXPECT_EQ(ActiveScene(), "Boot");
    EXPECT_EQ(problems_.size(), 1u);
}

}  // namespace
}  // namespace vn
