// The HINT sheet behind the menu: fetched from the spreadsheet (the devserver here), the built-in
// copy when the fetch comes to nothing, and what the menu shows when a row is not there.
#include <filesystem>
#include <fstream>
#include <memory>

#include "apps/EmbeddedDevServer.h"
#include "platform/core/Log.h"
#include "tests/game/hint/HintStageTest.h"
#include "tools/devserver/DevServer.h"

namespace vn::test {
namespace {

namespace fs = std::filesystem;

// The first constant is a fragment of the packaged hint for step 1. The second is the part of the
// log line by which a fallback is recognised and counted.
constexpr const char* kBuiltInHint1 = "一枚だけ浮いているタイル";
constexpr const char* kFallbackLine = "内蔵の HINT シートを使います";

// The spreadsheet's own content: the packaged folders, with a HINT sheet of its own text.
class RemoteHintSheet : public HintStageTest {
  protected:
    // The order matters: the sheet files are there before the server starts on them, and the
    // listener is added before the engine, so that it hears every line from the start-up on. The
    // fallback counter is set back here because one test runs SetUp several times.
    void SetUp() override {
        fallbacks_ = 0;
        content_ = FreshTempDir("hint_sheet");
        fs::create_directories(content_ / "bundles" / "myresources");
        // HINT is left out of the copies on purpose, since WriteSheet supplies that sheet and its
        // texts must differ from the packaged ones.
        for (const char* sheet : {"SAVEDATA", "OBJECTDATA", "PROGRESS"})
            fs::copy_file(
                fs::path(VN_CONTENT_DIR) / "bundles" / "myresources" / (std::string(sheet) + ".csv"),
                content_ / "bundles" / "myresources" / (std::string(sheet) + ".csv"));
        // In each row the first column is the step's key, the second the hint and the fourth the
        // answer. The "progress" row is the label row, which speaks when no step is left.
        WriteSheet(
            "\"progress\",\"もう解くなぞはない\",\"\",\"もう解くなぞはない\"\n"
            "\"St01_GetPaper01\",\"サーバーから届いたヒント\",\"St01_GetPaper01\","
            "\"サーバーから届いた答え\"\n");
        server_ = StartEmbeddedDevServer(content_.string());
        ASSERT_TRUE(server_);
        log_id_ = Log::AddListener([this](Log::Level, std::string_view line) {
            if (line.find(kFallbackLine) != std::string_view::npos) ++fallbacks_;
        });
        HintStageTest::SetUp();
    }
    // The engine goes first, while the server and the listener it may still reach exist. The
    // listener captures this fixture and must be removed before the fixture ends, and the folder
    // goes last, after the server that reads from it.
    void TearDown() override {
        HintStageTest::TearDown();
        Log::RemoveListener(log_id_);
        server_.reset();
        fs::remove_all(content_);
    }
    // Called from EnterStage, after SetUp, because the address exists only once the server runs.
    // The base list already holds HintLoadType=Local, so this relies on the later entry winning.
    std::vector<std::string> Sets() override {
        std::vector<std::string> sets = HintStageTest::Sets();
        sets.insert(sets.end(), {"HintLoadType=Remote", "SHEET_BASE_URL=" + server_->BaseUrl(),
                                 "SHEET_TIMEOUT_SECONDS=2"});
        return sets;
    }
    // Opening the file empties it, so a call replaces the whole sheet. Binary mode keeps the line
    // ends as written.
    void WriteSheet(const std::string& text) {
        std::ofstream(content_ / "bundles" / "myresources" / "HINT.csv", std::ios::binary) << text;
    }
    int HintRequests() const {
        int n = 0;
        for (const RecordedRequest& r : server_->Requests()) {
            auto sheet = r.query.find("sheet");
            // The comparison adds 1 or 0, and the end check comes first so that a request without
            // a sheet parameter is not looked into. Requests for other sheets do not count.
            n += sheet != r.query.end() && sheet->second == "HINT";
        }
        return n;
    }
    std::string FirstHint() { return Model().hintlist.empty() ? std::string() : Model().hintlist[0]; }

    fs::path content_;
    std::unique_ptr<DevServer> server_;
    int log_id_ = 0;
    int fallbacks_ = 0;
};

TEST_F(RemoteHintSheet, TheSheetComesFromTheSpreadsheetOncePerStageStart) {
    EnterStage();
    EXPECT_TRUE(Model().isPrepareWait);
    EXPECT_EQ(FirstHint(), "サーバーから届いたヒント");
    EXPECT_EQ(Model().answertxtlist, std::vector<std::string>{"サーバーから届いた答え"});
    // One request shows that entering the stage fetches once, with no second fetch for the
    // answers.
    EXPECT_EQ(HintRequests(), 1);
    EXPECT_EQ(fallbacks_, 0);
}

TEST_F(RemoteHintSheet, ASheetThatNeverArrivesGivesWayToTheBuiltInOneWithOneLogLine) {
    struct Case {
        const char* name;
        std::optional<Fault::Kind> fault;
        const char* sheet;  // what the spreadsheet holds when it answers
        int requests;
    };
    // A failed or unreadable answer is asked for again, three requests in all. A text that arrives
    // whole but is no hint sheet is not asked for again, so its count is 1.
    const Case cases[] = {
        {"server down", Fault::Kind::Down, nullptr, 3},
        {"server error", Fault::Kind::Http500, nullptr, 3},
        {"nonsense bytes", Fault::Kind::Garbage, nullptr, 3},
        {"a text that is no hint sheet", std::nullopt, "<html>メンテナンス中</html>\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new server without faults or recorded requests and a fallback count of
        // 0; otherwise the counts of the cases would add up.
        TearDown();
        SetUp();
        // Faults and sheet text must be in place before EnterStage, because the fetch happens
        // there.
        if (c.fault) server_->SetFault("/spreadsheets", Fault{*c.fault});
        if (c.sheet) WriteSheet(c.sheet);
        EnterStage();
        // The repeated requests need time to come to their end before anything is counted.
        Play("wait 5");
        EXPECT_TRUE(Model().isPrepareWait) << "the readiness wait has ended";
        // One line for the whole fetch, not one for each of the three failed requests.
        EXPECT_EQ(fallbacks_, 1);
        EXPECT_EQ(HintRequests(), c.requests);
        EXPECT_NE(FirstHint().find(kBuiltInHint1), std::string::npos);
    }
}

class HintRows : public HintStageTest {
  protected:
    void SetUp() override {
        HintStageTest::SetUp();
        EnterStage();
    }
};

TEST_F(HintRows, AMissingRowOrSheetShowsTheWaitingTextAndIndexesNothing) {
    using Rows = HintController::Rows;
    struct Case {
        const char* name;
        std::optional<Rows> sheet;
    };
    // The cut row carries the key of the current step, so it is found, but it has no hint or
    // answer column. Reading those without a length check would run past its end.
    const Case cases[] = {
        {"before the sheet arrived", std::nullopt},
        {"the label row only", Rows{{"progress", "なし", "", "なし"}}},
        {"a row cut short", Rows{{"progress", "なし", "", "なし"}, {"St01_GetPaper01"}}},
    };
    OpenMenu();
    Watch();
    for (const Case& c : cases) {
        // The sheet is put straight into the model, and HintReset then builds the lists and labels
        // from it. No fetch takes part.
        Model().res = c.sheet;
        Menu().HintReset();
        EXPECT_EQ(LabelText(0), UI_Hint::kWaitingText) << c.name;
        EXPECT_EQ(LabelText(2), UI_Hint::kWaitingText) << c.name;
        EXPECT_TRUE(Model().answertxtlist.empty()) << c.name;
    }
}

TEST_F(HintRows, WithEveryStepDoneTheFirstRowSpeaks) {
    {
        // The inner block closes this connection before the model reads the database. The
        // statement gives every object of stage 1 the state that counts as solved for its step.
        Database db = Database::Open(DbManager::DatabasePath());
        ASSERT_TRUE(
            db.Execute("UPDATE ObjectDataSource SET stat = (SELECT clear_stat FROM ProgressDataSource "
                       "WHERE object_name = ObjectDataSource.name) WHERE name IN (SELECT object_name FROM "
                       "ProgressDataSource WHERE stage_no = 1)")
                .ok);
    }
    // The database was changed behind the model's back, so the lists have to be rebuilt by hand.
    // Hint number 0 means that no step is left and the label row is used.
    Model().CsVHintLoadedMake();
    EXPECT_EQ(Model().hint_no, 0);
    ASSERT_EQ(Model().hintlist.size(), 1u);
    EXPECT_NE(Model().hintlist[0].find("残っていない"), std::string::npos);
}

}  // namespace
}  // namespace vn::test
