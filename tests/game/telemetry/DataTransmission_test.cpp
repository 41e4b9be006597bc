// The action log against the devserver: the address, the form and its order, the outcome callbacks,
// a clear's record, and the member check.
#include "game/telemetry/DataTransmission.h"

#include "game/engine/ClearManager.h"
#include "game/engine/GameEngine.h"
#include "game/telemetry/InstallCheck.h"
#include "platform/store/SettingsStore.h"
#include "platform/task/TaskOwner.h"
#include "tests/game/telemetry/TelemetryTest.h"

namespace vn {
namespace {

using Ordered = std::vector<std::pair<std::string, std::string>>;

// Counts the outcome callbacks, so a test can tell a success, a failure and a send that never
// happened apart: the last leaves both counters at zero.
class DataTransmissionTest : public test::TelemetryTest {
  protected:
    void SetUp() override {
        TelemetryTest::SetUp();
        DataTransmission::SuccessAction = [this] { ++successes; };
        DataTransmission::ErrAction = [this] { ++errors; };
    }
    void TearDown() override {
        // The callbacks are static and capture this fixture, so they must be cleared before it is
        // destroyed. IsTimeout is static too and would carry over into the next test.
        DataTransmission::SuccessAction = nullptr;
        DataTransmission::ErrAction = nullptr;
        DataTransmission::IsTimeout = false;
        TelemetryTest::TearDown();
    }

    // A log is sent only when an identifier is stored, so tests that expect a request call this
    // first. The returned value is what the hash field must contain.
    std::string StoreIdentifier() {
        EXPECT_TRUE(engine().Scenes().LoadScene("Title"));
        engine().Frame();
        return InstallCheck::CookieCreate();
    }
    // Runs the task to its end; `wait_for_http` false steps frames as the game would while a
    // request hangs.
    void Run(Task task, bool wait_for_http = true) {
        TaskOwner owner;
        TaskHandle handle = owner.Start(std::move(task), "test");
        // The frame limit keeps a task that never ends from blocking the run; the check after the
        // loop then fails.
        for (int frame = 0; handle.IsRunning() && frame < 2000; ++frame) {
            // Waiting for the network before the frame means the answer is ready when the task
            // looks for it.
            if (wait_for_http) engine().Http().RunUntilIdle(5);
            engine().Frame();
        }
        EXPECT_FALSE(handle.IsRunning());
    }
    std::vector<RecordedRequest> Logs() const { return RequestsTo(ActionLog::kLogPath); }

    int successes = 0;
    int errors = 0;
};

TEST_F(DataTransmissionTest, TheLogAddressDropsOnlyTheAppsFolderOfTheBase) {
    // With neither a command line nor a base address set, LogUrl falls back to its default origin.
    BuildConfig::SetCommandLine({});
    ServerExamination::BaseURL.clear();
    EXPECT_EQ(DataTransmission::LogUrl(), "https://contents.varnelo.example/api/escape/appli_log.php")
        << "the default origin keeps its host, app name and all";
    // Only a last folder bearing the app's name is dropped: the host and a parent folder such as
    // /sub/ stay, a doubled slash at the end does no harm, and a base without the folder is used
    // whole.
    struct Case {
        const char* base;
        const char* log;
    } cases[] = {
        {"https://contents-sub.varnelo.example/varnelo/",
         "https://contents-sub.varnelo.example/api/escape/appli_log.php"},
        {"http://127.0.0.1:8080/sub/varnelo/", "http://127.0.0.1:8080/sub/api/escape/appli_log.php"},
        {"https://varnelo.example/varnelo//", "https://varnelo.example/api/escape/appli_log.php"},
        {"https://host.example/", "https://host.example/api/escape/appli_log.php"},
    };
    for (const Case& c : cases) {
        ServerExamination::BaseURL = c.base;
        EXPECT_EQ(DataTransmission::LogUrl(), c.log) << c.base;
    }
}

TEST_F(DataTransmissionTest, APostSendsTheCommonFieldsFirstThenTextAndWholeNumbers) {
    const std::string hash = StoreIdentifier();
    ASSERT_FALSE(hash.empty());
    // Only text and 32-bit whole numbers reach the form. The float 0.5 and the 64-bit 2^40 are
    // left out without an error, and the rest keep their order after hash, os and aid.
    Run(DataTransmission::LogToServer({{"clearstage", std::int32_t(3)},
                                       {"ratio", 0.5f},
                                       {"name", "夜の駅 & 改札"},
                                       {"big", std::int64_t(1) << 40}}));
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].method, "POST");
    EXPECT_EQ(logs[0].fields, (Ordered{{"hash", hash},
                                       {"os", "ios"},
                                       {"aid", "10230"},
                                       {"clearstage", "3"},
                                       {"name", "夜の駅 & 改札"}}));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(errors, 0);
}

TEST_F(DataTransmissionTest, WithoutAnIdentifierNothingIsSentAndNoCallbackRuns) {
    // StoreIdentifier is deliberately not called here. Both the POST and the GET must end quietly,
    // without even ErrAction.
    Run(DataTransmission::LogToServer({{"clearstage", std::int32_t(1)}}));
    Run(DataTransmission::IGetRequest(server.BaseUrl() + ActionLog::kLogPath, {{"clearstage", 1}}));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(successes + errors, 0);
}

TEST_F(DataTransmissionTest, AGetEncodesEveryKeyAndValue) {
    const std::string hash = StoreIdentifier();
    // The hash needs a character that has a special meaning in a query; otherwise its round trip
    // would not prove that it was encoded.
    ASSERT_NE(hash.find_first_of("+/="), std::string::npos) << "the stored identifier is Base64";
    test::LogCapture log;
    Run(DataTransmission::IGetRequest(server.BaseUrl() + ActionLog::kLogPath,
                                      {{"stage", 2}, {"note", "a&b=c d"}, {"キー", "値"}}));
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].method, "GET");
    // The value "a&b=c d" comes back as one field, which it could not do unencoded, since & and =
    // would split it.
    EXPECT_EQ(logs[0].fields, (Ordered{{"hash", hash},
                                       {"os", "ios"},
                                       {"aid", "10230"},
                                       {"stage", "2"},
                                       {"note", "a&b=c d"},
                                       {"キー", "値"}}));
    EXPECT_EQ(log.Count("DataTransmission-->IGetRequest：" + server.BaseUrl()), 1);
    EXPECT_EQ(successes, 1);
}

TEST_F(DataTransmissionTest, AFailedOrUnansweredLogCallsErrActionWithOneWarning) {
    StoreIdentifier();
    struct Case {
        const char* name;
        Fault fault;
        const char* warning;
    } cases[] = {
        {"500", {Fault::Kind::Http500}, "DataTransmission-->IPostRequest Warning!!!\nHTTP 500"},
        {"down", {Fault::Kind::Down}, "DataTransmission-->IPostRequest Warning!!!\n"},
        {"truncated", {Fault::Kind::Truncated}, "DataTransmission-->IPostRequest Warning!!!\n"},
        {"slow", {Fault::Kind::Slow, 30}, "DataTransmission-->IPostRequest Warning!!!\nno answer within 5 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetFault(ActionLog::kLogPath, c.fault);
        errors = successes = 0;
        test::LogCapture log;
        const double started = engine().Clock().realtime;
        // The slow case steps frames without waiting for the network, so the engine's clock can
        // reach the time limit while the request is still open.
        Run(DataTransmission::LogToServer({{"clearstage", std::int32_t(1)}}),
            c.fault.kind != Fault::Kind::Slow);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(log.Count(Log::Level::Warn, c.warning), 1);
        // IsTimeout separates an unanswered request from the other failures, which must leave it
        // false.
        EXPECT_EQ(DataTransmission::IsTimeout, c.fault.kind == Fault::Kind::Slow);
        if (c.fault.kind == Fault::Kind::Slow) {
            EXPECT_GE(engine().Clock().realtime - started, DataTransmission::kTimeoutSeconds);
        }
    }
}

TEST_F(DataTransmissionTest, AClearPostsOneRecordAndIsSavedEvenWhenTheLogHangs) {
    StoreIdentifier();
    server.SetFault(ActionLog::kLogPath, Fault{Fault::Kind::Slow, 30});
    Scene* stage = engine().Scenes().CreateScene("Stage03");
    GameObject* holder = stage->AddRoot(std::make_unique<GameObject>("Recorder"));
    holder->AddComponent<GameEngine>();
    // The stage number comes from the scene's name, "Stage03" giving 3, and it decides both the
    // clearstage field and the ClearStage3 key.
    ASSERT_EQ(GameEngine::stage_num(), 3);
    auto* clear = holder->AddComponent<ClearManager>();
    // The clear is saved before the log is sent, so a server that hangs cannot cost the player the
    // record.
    clear->StageSave();
    Run(clear->ServerSend(), false);
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].form.at("clearstage"), "3");
    EXPECT_EQ(engine().Settings().GetString("ClearStage3"), "Clear");
    EXPECT_EQ(errors, 1);
}

// Covers the component's own member check, which reports through the log and IsTimeout, so no
// callbacks are set up here.
class MemberCheckTest : public test::TelemetryTest {
  protected:
    DataTransmission* Place(bool transmission) {
        GameObject* object = TestScene()->AddRoot(std::make_unique<GameObject>("Member"));
        auto* check = object->AddComponent<DataTransmission>();
        // These fields are set after the component is added but before the next frame, in time for
        // its start to read them.
        check->transmission = transmission;
        check->auto_start = true;
        check->member_check_url = server.BaseUrl() + ActionLog::kMemberCheckPath;
        return check;
    }
};

TEST_F(MemberCheckTest, StartingSendsTheTextAsOneFieldAndLogsTheAnswer) {
    test::LogCapture log;
    Place(true);
    StepSeconds(0.5);
    const auto sent = RequestsTo(ActionLog::kMemberCheckPath);
    ASSERT_EQ(sent.size(), 1u);
    // On start the whole text travels inside the single field "d", its & and = included.
    // DataCreateToFrom, used in the next test, sends separate fields instead.
    EXPECT_EQ(sent[0].fields, (Ordered{{"d", "myHash=000000000000&os=ios&version=104"}}));
    EXPECT_EQ(log.Count("成功 : member"), 1);
}

TEST_F(MemberCheckTest, NotTransmittingSendsNothingAndAHangingCheckEndsAfterFiveSeconds) {
    Place(false);
    StepSeconds(0.5);
    EXPECT_TRUE(RequestsTo(ActionLog::kMemberCheckPath).empty());

    server.SetFault(ActionLog::kMemberCheckPath, Fault{Fault::Kind::Slow, 30});
    test::LogCapture log;
    DataTransmission* check = Place(true);
    // Turned off before any frame runs, so the start sends nothing and the one request counted
    // below comes from the task started here.
    check->auto_start = false;
    TaskOwner owner;
    TaskHandle handle = owner.Start(check->DataCreateToFrom(), "member check");
    while (handle.IsRunning() && engine().Clock().realtime < 10) engine().Frame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Count(Log::Level::Warn, "エラー : no answer within 5 s"), 1);
    EXPECT_TRUE(DataTransmission::IsTimeout);
    const auto sent = RequestsTo(ActionLog::kMemberCheckPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields, (Ordered{{"myHash", "000000000000"}, {"os", "ios"}}));
    // This fixture has no TearDown of its own, so the static flag is reset by hand.
    DataTransmission::IsTimeout = false;
}

}  // namespace
}  // namespace vn
