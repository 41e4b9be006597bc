// The clear report: one "clearstage" record per clear through the report port, and a clear saved
// even when the report never arrives.
#include <utility>
#include <vector>

#include "game/engine/ClearManager.h"
#include "game/engine/GameEngine.h"
#include "tests/game/engine/FlowTest.h"

namespace vn::test {
namespace {

class RecordingReport : public ClearReport {
  public:
    std::vector<std::pair<std::string, int>> records;
    bool hang = false;
    Task LogToServer(std::string field, int value) override {
        records.emplace_back(field, value);
        while (hang) co_await NextFrame();
    }
};

class ClearReportTest : public FlowTest {
  protected:
    void TearDown() override {
        ClearManager::SetReport(nullptr);
        FlowTest::TearDown();
    }
    // A stage scene with nothing in it but a controller base, which takes the stage number from the
    // scene's name, and the clear recorder.
    ClearManager* EnterStage(const char* scene) {
        Play(std::string("start ") + scene);
        GameObject* holder =
            engine().Scenes().ActiveScene()->AddRoot(std::make_unique<GameObject>("Recorder"));
        holder->AddComponent<GameEngine>();
        return holder->AddComponent<ClearManager>();
    }
};

TEST_F(ClearReportTest, OneClearSendsOneRecordWithTheStageNumber) {
    RecordingReport report;
    ClearManager::SetReport(&report);
    ClearManager* clear = EnterStage("Stage05");
    ASSERT_EQ(GameEngine::stage_num(), 5);
    clear->StartTask(clear->ServerSend());
    Play("wait 0.1");
    ASSERT_EQ(report.records.size(), 1u);
    EXPECT_EQ(report.records[0], std::make_pair(std::string("clearstage"), 5));
}

TEST_F(ClearReportTest, AReportThatNeverEndsLeavesTheSavedClearAlone) {
    RecordingReport report;
    report.hang = true;
    ClearManager::SetReport(&report);
    ClearManager* clear = EnterStage("Stage05");
    clear->StartTask(clear->ServerSend());
    clear->StageSave();
    Play("wait 1");
    EXPECT_EQ(report.records.size(), 1u);
    EXPECT_EQ(Store().GetString("ClearStage5"), "Clear");
    EXPECT_EQ(Store().GetInt("LastStage"), 5);
    report.hang = false;
}

TEST_F(ClearReportTest, WithoutAnActionLogTheRecordIsLogged) {
    ClearManager* clear = EnterStage("Stage05");
    clear->StartTask(clear->ServerSend());
    Play("wait 0.1");
    EXPECT_EQ(Logged("ClearManager.ServerSend: {\"clearstage\": 5}"), 1);
}

}  // namespace
}  // namespace vn::test
