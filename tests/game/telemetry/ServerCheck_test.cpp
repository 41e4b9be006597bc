/*
 * Plays the ServerCheck scene by script, with and without a network and with the server down. The
 * scene marks the check in the settings, makes the install identifier if there is none and then
 * loads the title beside itself. Without a network it shows a popup and waits for the retry
 * button. A dead server does not hold the title back, because the init request is retried
 * separately.
 */
#include "game/telemetry/ServerCheck.h"

#include "game/telemetry/AppInit.h"
#include "game/telemetry/InstallCheck.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/telemetry/TelemetryTest.h"

namespace vn {
namespace {

class ServerCheckTest : public test::TelemetryTest {
  protected:
    bool TitleLoaded() const { return engine_scenes().GetSceneByName("Title") != nullptr; }
    SceneManager& engine_scenes() const { return *SceneManager::Current(); }
};

TEST_F(ServerCheckTest, WithANetworkTheTitleLoadsBesideTheCheckScene) {
    test::LogCapture log;
    Play("start ServerCheck\nwait 0.2\nexpect scene Title\nexpect scene ServerCheck\nexpect inactive Popup");
    EXPECT_EQ(engine().Scenes().ActiveScene()->Name(), "ServerCheck");
    EXPECT_EQ(engine().Settings().GetString("servercheck"), "on");
    EXPECT_EQ(engine().Settings().GetString("title_events"), "servercheck");
    // The three lines report the end of the server check, the install check and the registration.
    // A count of exactly one also catches a step that runs twice.
    for (const char* line :
         {"サーバーとの通信チェック-----終了", "インストールチェック-----終了", "DBに登録-----終了"})
        EXPECT_EQ(log.Count(line), 1) << line;
}

TEST_F(ServerCheckTest, TheFirstCheckMakesTheIdentifierAndLaterOnesKeepIt) {
    EXPECT_FALSE(engine().Settings().HasKey(InstallCheck::kCookieKey));
    Play("start ServerCheck\nwait 0.2\nexpect scene Title");
    const std::string made = engine().Settings().GetString(InstallCheck::kCookieKey);
    EXPECT_FALSE(made.empty());
    // The second run uses the same engine and settings, so it finds the identifier made by the
    // first.
    Play("start ServerCheck\nwait 0.2\nexpect scene Title");
    EXPECT_EQ(engine().Settings().GetString(InstallCheck::kCookieKey), made);
}

TEST_F(ServerCheckTest, WithoutANetworkTheNoticeStaysUntilARetryFindsOne) {
    Configure({"NETWORK=offline"});
    Play("start ServerCheck\nwait 1\nexpect active Popup\nexpect inactive LoadingLabel");
    EXPECT_FALSE(TitleLoaded());
    EXPECT_EQ(engine().Settings().GetString("servercheck"), "on");

    Play("tap BtnRetry\nwait 0.5\nexpect active Popup");  // still offline
    EXPECT_FALSE(TitleLoaded());

    // Configure replaces the whole command line, so an empty list drops NETWORK=offline while the
    // devserver addresses stay.
    Configure({});
    Play("tap BtnRetry\nwait 0.2\nexpect scene Title\nexpect inactive Popup\nexpect active LoadingLabel");
}

TEST_F(ServerCheckTest, TheServerBeingDownNeverKeepsThePlayerFromTheTitle) {
    server.SetFault("/", Fault{Fault::Kind::Down});
    Play("start ServerCheck");
    // The scene's ad manager sends the ping.
    AppInit* init = engine().Scenes().FindObjectOfType<AppInit>();
    ASSERT_NE(init, nullptr);
    ASSERT_TRUE(StepUntil([&] { return TitleLoaded(); }, 30));
    // With tries 10 s apart, 25 s covers three of them and stops short of a fourth at 30 s.
    StepSeconds(25);
    EXPECT_FALSE(init->isComplete);
    EXPECT_EQ(RequestsTo(MakerApi::InitPath()).size(), 3u);  // at 0, 10 and 20 s
}

}  // namespace
}  // namespace vn
