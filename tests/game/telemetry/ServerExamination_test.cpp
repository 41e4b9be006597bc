/*
 * Checks how the examination request chooses the base address for the content server. BaseURL
 * starts at the primary base and stays there when the server answers. An error, a dead server or a
 * timeout moves it to the fallback, and later examinations then use the fallback. BaseURL is
 * static, so it carries over from one examination to the next.
 */
#include "game/telemetry/ServerExamination.h"

#include <optional>

#include "platform/task/TaskOwner.h"
#include "tests/game/telemetry/TelemetryTest.h"

namespace vn {
namespace {

class ServerExaminationTest : public test::TelemetryTest {
  protected:
    std::string Primary() const { return server.BaseUrl() + "/varnelo/"; }
    std::string Fallback() const { return server.BaseUrl() + "/sub/varnelo/"; }

    // The result goes out through a pointer, since the task itself is only seen through its
    // handle. The target has to outlive the task.
    static Task Examination(std::optional<ServerExamination::Outcome>* outcome) {
        *outcome = co_await ServerExamination::IRequestWWW();
    }

    // Runs the examination to its end with HTTP finished between frames, or, with `wait_for_http`
    // false, frame by frame as the game would while a request hangs.
    std::optional<ServerExamination::Outcome> Examine(bool wait_for_http = true) {
        // Declared before the owner, so it is still alive when the owner and its task are
        // destroyed. It stays empty if the task never finishes, and an empty optional equals no
        // Outcome.
        std::optional<ServerExamination::Outcome> outcome;
        TaskOwner owner;
        TaskHandle handle = owner.Start(Examination(&outcome), "examination");
        for (int frame = 0; handle.IsRunning() && frame < 2000; ++frame) {
            if (wait_for_http) engine().Http().RunUntilIdle(5);
            engine().Frame();
        }
        EXPECT_FALSE(handle.IsRunning());
        return outcome;
    }
};

using Outcome = ServerExamination::Outcome;

TEST_F(ServerExaminationTest, FirstUseMakesAPersistentObjectAndThePrimaryBase) {
    ServerExamination* examination = ServerExamination::Instance();
    ASSERT_NE(examination, nullptr);
    EXPECT_EQ(examination->Owner()->Name(), "ServerExamination");
    EXPECT_EQ(ServerExamination::BaseURL, Primary());
    EXPECT_EQ(ServerExamination::Instance(), examination);

    ASSERT_TRUE(engine().Scenes().LoadScene("Title"));
    engine().Frame();
    EXPECT_EQ(ServerExamination::Instance(), examination);  // survives a scene change
}

TEST_F(ServerExaminationTest, AnAnsweringServerKeepsThePrimaryBase) {
    EXPECT_EQ(Examine(), Outcome::Done);
    EXPECT_EQ(ServerExamination::BaseURL, Primary());
    const auto asked = RequestsTo("/varnelo/init_and.php");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].query, (std::map<std::string, std::string>{{"version", "104"}}));
}

TEST_F(ServerExaminationTest, AFailedExaminationSwitchesToTheFallbackBase) {
    for (Fault::Kind kind : {Fault::Kind::Http500, Fault::Kind::Down}) {
        // The first pass leaves the fallback here, so it is emptied to let the second pass start
        // from the primary base.
        ServerExamination::BaseURL.clear();
        server.SetFault("/varnelo", Fault{kind});
        test::LogCapture log;
        ServerExamination::Instance();
        EXPECT_EQ(Examine(), Outcome::Failed);
        EXPECT_EQ(ServerExamination::BaseURL, Fallback());
        // This warning ends with a line feed, while the timeout warning further down does not.
        EXPECT_EQ(log.Count(Log::Level::Warn,
                            "エラーが発生しました。\n" + server.BaseUrl() + "/sub/に切り替えます。\n"),
                  1);
    }
}

TEST_F(ServerExaminationTest, ThereIsNoSwitchBack) {
    // The fault covers paths that begin with /varnelo, so /sub/varnelo still answers.
    server.SetFault("/varnelo", Fault{Fault::Kind::Http500});
    EXPECT_EQ(Examine(), Outcome::Failed);
    server.ClearFaults();
    EXPECT_EQ(Examine(), Outcome::Done);
    EXPECT_EQ(ServerExamination::BaseURL, Fallback());
    // The single request comes from the second examination. The failed one switches the base
    // without asking the fallback itself.
    EXPECT_EQ(RequestsTo("/sub/varnelo/init_and.php").size(), 1u);
}

TEST_F(ServerExaminationTest, AnExaminationThatTakesOverFiveSecondsTimesOut) {
    server.SetFault("/varnelo", Fault{Fault::Kind::Slow, 30});
    test::LogCapture log;
    // Waiting for HTTP between frames would let the slow answer arrive before the game clock
    // reached the limit, so the frames run on without it.
    EXPECT_EQ(Examine(false), Outcome::TimedOut);
    EXPECT_EQ(ServerExamination::BaseURL, Fallback());
    EXPECT_EQ(log.Count(Log::Level::Warn,
                        "通信がタイムアウトしました\n" + server.BaseUrl() + "/sub/に切り替えます。"),
              1);
    EXPECT_GE(engine().Clock().realtime, ServerExamination::kTimeoutSeconds);
}

}  // namespace
}  // namespace vn
