/*
 * Drives a first start against a local sheet server that fails in various ways, and checks which
 * data ends up in the tables. Each test configures the server's address and limits, boots, and
 * then compares row counts, the logged problems and the requests the server recorded. The request
 * list shows whether a failure was retried, and the row counts tell a downloaded seed from the
 * built-in one. Whatever sheet fails, all three tables must come from the same source.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/app/HttpCsvLoader.h"
#include "platform/core/Time.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/app/BootTest.h"
#include "tools/devserver/DevServer.h"

namespace vn {
namespace {

// The devserver serves its own sheets (three stages), so a seed taken from it is told apart from
// the built-in one (eight).
class RemoteSeedTest : public test::BootFixture {
  protected:
    // The server is started before its address goes into the settings. The short time-out and the
    // single retry keep the failing cases quick.
    void SetUp() override {
        BootFixture::SetUp();
        ASSERT_TRUE(server_.Start());
        Configure({"SHEET_BASE_URL=" + server_.BaseUrl(), "SHEET_TIMEOUT_SECONDS=0.3", "SHEET_RETRY_COUNT=1",
                   "SHEET_RETRY_DELAY_SECONDS=0.5"});
    }

    // Checks all three tables even when only a later sheet failed, since rows already downloaded
    // must be replaced too. CREATETABLE must read YES, so a fallback counts as a finished seeding.
    void ExpectBuiltInTables() {
        for (const char* sheet : {"SAVEDATA", "OBJECTDATA", "PROGRESS"}) {
            const std::string table = std::string(sheet) == "SAVEDATA"     ? "SaveDataSource"
                                      : std::string(sheet) == "OBJECTDATA" ? "ObjectDataSource"
                                                                           : "ProgressDataSource";
            EXPECT_EQ(test::SqliteCount(DbPath(), table), test::SheetDataLines(sheet)) << table;
        }
        EXPECT_EQ(SettingsStore::Current()->GetString("CREATETABLE"), "YES");
    }

    // Lists the sheets in the order they were asked for, with a retry appearing as a repeated
    // name.
    std::vector<std::string> RequestedSheets() {
        std::vector<std::string> sheets;
        for (const RecordedRequest& r : server_.Requests()) sheets.push_back(r.query.at("sheet"));
        return sheets;
    }

    DevServer server_{{VN_TEST_DATA_DIR}};
};

struct FaultCase {
    const char* name;
    Fault fault;
    int from_sheet;  // 0 SAVEDATA, 1 OBJECTDATA, 2 PROGRESS: the first sheet that fails
};

// RemoteSeedTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in the Test base a second time.
class SheetFaultTest : public RemoteSeedTest, public ::testing::WithParamInterface<FaultCase> {};

// The fault is set from the beginning or switched on when an earlier sheet has been stored, so the
// failure can strike at any of the three sheets.
TEST_P(SheetFaultTest, SeedsEverythingFromTheBuiltInSheetsWithOneLogLine) {
    const FaultCase& c = GetParam();
    if (c.from_sheet == 0) server_.SetFault("/spreadsheets", c.fault);
    ASSERT_TRUE(engine().Scenes().LoadScene("Boot"));
    // One frame is run so that the loader can be found and given its callbacks before the wait for
    // the next scene begins.
    engine().Frame();
    auto* loader = engine().Scenes().FindObjectOfType<HttpCsvLoader>();
    ASSERT_NE(loader, nullptr);
    auto fail_from_here = [&] { server_.SetFault("/spreadsheets", c.fault); };
    // This callback follows the storing of SAVEDATA, so OBJECTDATA is the first request to meet
    // the fault; the object callback does the same for PROGRESS.
    if (c.from_sheet == 1) loader->CompleteInsertHandler.Add(fail_from_here);
    if (c.from_sheet == 2) loader->ObjectCompleteInsertHandler.Add(fail_from_here);

    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "ServerCheck"; }));
    ExpectBuiltInTables();
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("を取得できませんでした"), std::string::npos) << problems_[0];
    EXPECT_EQ(Logged("SyokaiSave"), 1);
    const char* names[] = {"SAVEDATA", "OBJECTDATA", "PROGRESS"};
    const std::vector<std::string> sheets = RequestedSheets();
    // With one retry, a fault at PROGRESS gives SAVEDATA, OBJECTDATA, PROGRESS, PROGRESS: four
    // requests, which is 2 + 2.
    ASSERT_EQ(sheets.size(), std::size_t(c.from_sheet + 2))
        << "each earlier sheet once, the failing one twice";
    EXPECT_EQ(sheets.back(), names[c.from_sheet]);
}

INSTANTIATE_TEST_SUITE_P(Faults, SheetFaultTest,
                         ::testing::Values(FaultCase{"ServerDown", {Fault::Kind::Down}, 0},
                                           FaultCase{"Http500", {Fault::Kind::Http500}, 0},
                                           FaultCase{"GarbageBody", {Fault::Kind::Garbage}, 0},
                                           FaultCase{"TruncatedBody", {Fault::Kind::Truncated}, 0},
                                           FaultCase{"SlowerThanTheTimeOut", {Fault::Kind::Slow, 3}, 0},
                                           FaultCase{"Http500AtObjectData", {Fault::Kind::Http500}, 1},
                                           FaultCase{"GarbageAtProgress", {Fault::Kind::Garbage}, 2}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// The fault is lifted once the server has recorded a request, so the first try fails and the retry
// meets a healthy server.
TEST_F(RemoteSeedTest, AFailureThatPassesIsRetriedAndTheDownloadUsed) {
    server_.SetFault("/spreadsheets", {Fault::Kind::Http500});
    ASSERT_TRUE(engine().Scenes().LoadScene("Boot"));
    ASSERT_TRUE(RunUntil([&] {
        if (!server_.Requests().empty()) server_.ClearFaults();
        return ActiveScene() == "ServerCheck";
    }));
    EXPECT_EQ(RequestedSheets(),
              (std::vector<std::string>{"SAVEDATA", "SAVEDATA", "OBJECTDATA", "PROGRESS"}));
    // The expected count is taken from the server's own folder, which proves that the download was
    // used. A failure that a retry overcomes must leave no problem in the log.
    EXPECT_EQ(test::SqliteCount(DbPath(), "SaveDataSource"),
              test::SheetDataLines("SAVEDATA", VN_TEST_DATA_DIR));
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

// A server that hung kept a first start on the boot screen through every sheet's time-out and
// retries (half a minute); the whole wait is bounded, whatever the time-outs say.
TEST_F(RemoteSeedTest, AHangingSheetServerIsGivenUpAfterTheSeedWait) {
    // By these limits one sheet alone could take three tries of 5 seconds, 15 in all, so only the
    // 1 second seed wait can end the start within the 2 seconds allowed below.
    Configure({"SHEET_BASE_URL=" + server_.BaseUrl(), "SHEET_TIMEOUT_SECONDS=5", "SHEET_RETRY_COUNT=2",
               "SHEET_SEED_WAIT_SECONDS=1"});
    server_.SetFault("/spreadsheets", {Fault::Kind::Slow, 60});
    const double started = Time::RealtimeSinceStartup();
    ASSERT_TRUE(Boot());
    EXPECT_LT(Time::RealtimeSinceStartup() - started, 2.0) << "game seconds on the boot screen";
    ExpectBuiltInTables();
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("1 秒で終わりませんでした"), std::string::npos) << problems_[0];
    EXPECT_EQ(RequestedSheets(), std::vector<std::string>{"SAVEDATA"}) << "no retry after giving up";
    // After one more frame the loader must be gone, so no late answer can reach it and write into
    // the seeded tables.
    engine().Frame();
    EXPECT_EQ(engine().Scenes().FindObjectOfType<HttpCsvLoader>(), nullptr);
}

// Offline, a first start waited out every retry delay of a server that was plainly not there.
TEST_F(RemoteSeedTest, ASheetServerThatRefusesIsNotRetried) {
    // Starting a server and stopping it again yields an address that was just valid but where
    // nothing listens any more.
    DevServer gone({VN_TEST_DATA_DIR});
    ASSERT_TRUE(gone.Start());
    const std::string url = gone.BaseUrl();
    gone.Stop();
    // Two retries with a delay of 1 second each would take at least 2 seconds, so staying under 1
    // second shows that none was waited for. The log line's count of one try confirms it.
    Configure({"SHEET_BASE_URL=" + url, "SHEET_RETRY_COUNT=2", "SHEET_RETRY_DELAY_SECONDS=1"});
    const double started = Time::RealtimeSinceStartup();
    ASSERT_TRUE(Boot());
    EXPECT_LT(Time::RealtimeSinceStartup() - started, 1.0) << "game seconds on the boot screen";
    ExpectBuiltInTables();
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("(1 回, "), std::string::npos) << problems_[0];
}

// The server answers normally, but with a web page in place of the sheet. Asking again would bring
// the same page, so a single request is expected: no retry, and no request for the other two
// sheets.
TEST_F(RemoteSeedTest, AnAnswerThatIsNotTheSheetFallsBackAtOnce) {
    const auto content = test::FreshTempDir("not_a_sheet");
    std::filesystem::create_directories(content / "bundles/myresources");
    std::ofstream(content / "bundles/myresources/SAVEDATA.csv")
        << "<!DOCTYPE html>\n<html>サインイン</html>\n";
    DevServer other({content});
    ASSERT_TRUE(other.Start());
    Configure({"SHEET_BASE_URL=" + other.BaseUrl()});
    ASSERT_TRUE(Boot());
    ExpectBuiltInTables();
    ASSERT_EQ(problems_.size(), 1u);
    // The problem must mention the header line, which tells this case apart from a failed
    // download.
    EXPECT_NE(problems_[0].find("見出し行"), std::string::npos) << problems_[0];
    EXPECT_EQ(other.Requests().size(), 1u);
    // The server is stopped before the folder it serves is deleted.
    other.Stop();
    std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace vn
