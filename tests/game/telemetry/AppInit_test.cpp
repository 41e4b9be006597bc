/*
 * Runs the install ping against a local test server, from the request through the answer to the
 * values kept in the settings store. A test prepares the answer or fault first, because adding the
 * component is what sends the ping, and then steps frames until isComplete or a log line shows the
 * outcome. Results are read from the component, from the static MainController::APPLY_CHECK and
 * from the store. A usable answer ends the pinging, while a failed one is followed by another ping
 * about ten seconds later.
 */
#include "game/telemetry/AppInit.h"

#include <chrono>

#include "game/telemetry/SystemLanguage.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/telemetry/TelemetryTest.h"

namespace vn {
namespace {

class AppInitTest : public test::TelemetryTest {
  protected:
    // The ad manager's part for now: adding the component sends the ping.
    AppInit* AddAppInit() {
        GameObject* object = TestScene()->AddRoot(std::make_unique<GameObject>("AdManager"));
        return object->AddComponent<AppInit>();
    }
    // The size of this list is the number of attempts so far, which is how the tests tell a retry
    // from silence.
    std::vector<RecordedRequest> Pings() const { return RequestsTo(MakerApi::InitPath()); }
    SettingsStore& Store() { return engine().Settings(); }
};

TEST_F(AppInitTest, FirstStartSendsThePingAndStoresTheAnswer) {
    InitAnswer answer;
    answer.attribution = true;
    answer.jisha_webview = true;
    answer.pause_limit_secound = "25.5";
    answer.menu_limit_secound = "45";
    answer.menu_limit_count = "4";
    answer.ads_kidou = "3";
    // Has to come before AddAppInit, or the ping could be answered with other values.
    api.SetInitAnswer(answer);
    test::LogCapture log;

    AppInit* init = AddAppInit();
    ASSERT_TRUE(StepUntil([&] { return init->isComplete; }));

    const auto pings = Pings();
    ASSERT_EQ(pings.size(), 1u);
    // The query is compared as a map, so this checks names and values only. The comparison of
    // init->url below also fixes their order.
    const std::map<std::string, std::string> expected = {{"installsend", "1"},
                                                         {"os", "android"},
                                                         {"version", MainController::VERSION},
                                                         {"bundle", MainController::BUNDLE()},
                                                         {"lang", SystemLanguage::Name()}};
    EXPECT_EQ(pings[0].query, expected);
    EXPECT_EQ(init->url, server.BaseUrl() +
                             "/app/varnelo/init.php?installsend=1&os=android&version=1.0.6&bundle=" +
                             MainController::BUNDLE() + "&lang=" + SystemLanguage::Name());
    EXPECT_EQ(log.Count("url === " + init->url), 1);
    EXPECT_EQ(log.Count("自社サーバーへリクエスト送信"), 1);
    // The limits are logged as the text the server sent, so 45 appears without decimals although
    // it is stored as a float.
    EXPECT_EQ(log.Count("    25.5 45 4"), 1);
    EXPECT_EQ(log.Count("自社広告表示"), 1);

    EXPECT_FALSE(MainController::APPLY_CHECK);
    EXPECT_TRUE(init->isAttribution);
    EXPECT_TRUE(init->is_jisha_webview);
    EXPECT_FLOAT_EQ(Store().GetFloat("PAUSE_LIMIT_SECOUND"), 25.5f);
    EXPECT_FLOAT_EQ(Store().GetFloat("MENU_LIMIT_SECOUND"), 45.0f);
    EXPECT_EQ(Store().GetInt("MENU_LIMIT_COUNT"), 4);
    EXPECT_EQ(Store().GetInt("ADS_KIDOU"), 3);
    // INSTALL holds the value the next ping sends as installsend: 1 goes out while nothing is
    // stored, 9 after a usable answer.
    EXPECT_EQ(Store().GetInt("INSTALL"), 9);
    EXPECT_FALSE(Store().HasPendingWrites());  // kept on disk at once

    // Twenty-five seconds is longer than two retry intervals, so a retry left running would show
    // up as a second ping.
    StepSeconds(25);  // an applied answer is not asked for again
    EXPECT_EQ(Pings().size(), 1u);

    AddAppInit();  // the next start counts as a returning install
    ASSERT_TRUE(StepUntil([&] { return Pings().size() == 2; }));
    EXPECT_EQ(Pings()[1].query.at("installsend"), "9");
}

// Only the exact text "1" turns a switch on. Empty text and "true" both mean off, and neither
// makes the answer unusable.
TEST_F(AppInitTest, TheSwitchesAreOnExactlyForOne) {
    struct Case {
        std::string value;
        bool on;
    };
    // The "1" case runs first, so the later ones also show that the static APPLY_CHECK is set back
    // to false and does not merely keep its starting value.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"", false}, Case{"true", false}}) {
        // The body is written by hand because the switches of InitAnswer are set as booleans and
        // could not carry values such as "true". The limits stay valid so that every round
        // completes.
        api.SetInitBody(
            R"({"apply":")" + c.value + R"(","attribution":")" + c.value + R"(","jisha_webview":")" +
            c.value +
            R"(","pause_limit_secound":"30","menu_limit_secound":"60","menu_limit_count":"3","ads_kidou":"1"})");
        AppInit* init = AddAppInit();
        ASSERT_TRUE(StepUntil([&] { return init->isComplete; })) << c.value;
        EXPECT_EQ(MainController::APPLY_CHECK, c.on) << c.value;
        EXPECT_EQ(init->isAttribution, c.on) << c.value;
        EXPECT_EQ(init->is_jisha_webview, c.on) << c.value;
    }
}

TEST_F(AppInitTest, ABadLimitKeepsTheSwitchesStoresNothingAndRetries) {
    InitAnswer answer;
    answer.apply = true;
    answer.jisha_webview = true;
    // This text is no number at all, which fails the whole answer. A number that is merely out of
    // range is handled differently, as a later test shows.
    answer.pause_limit_secound = "fast";
    api.SetInitAnswer(answer);
    test::LogCapture log;

    AppInit* init = AddAppInit();
    ASSERT_TRUE(StepUntil([&] { return log.Count("データが不正") == 1; }));
    // The switches are applied before the limits are read, so they survive the failure, while
    // isComplete and the store stay untouched.
    EXPECT_TRUE(MainController::APPLY_CHECK);
    EXPECT_TRUE(init->isAttribution);
    EXPECT_TRUE(init->is_jisha_webview);
    EXPECT_FALSE(init->isComplete);
    for (const char* key :
         {"PAUSE_LIMIT_SECOUND", "MENU_LIMIT_SECOUND", "MENU_LIMIT_COUNT", "ADS_KIDOU", "INSTALL"})
        EXPECT_FALSE(Store().HasKey(key)) << key;

    // The corrected answer is in place before the retry, so the second ping can complete.
    answer.pause_limit_secound = "30.0";
    api.SetInitAnswer(answer);
    // The two steps lie on either side of the ten second retry: one ping after 9.5 s, two after
    // 10.5 s.
    StepSeconds(9.5);
    EXPECT_EQ(Pings().size(), 1u);
    StepSeconds(1);
    EXPECT_EQ(Pings().size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return init->isComplete; }));
    EXPECT_EQ(Store().GetInt("INSTALL"), 9);
}

TEST_F(AppInitTest, ALaterBadValueKeepsTheEarlierOnesStored) {
    InitAnswer answer;
    // A count must be a whole number, so "3.5" fails. Values are stored one at a time in the order
    // pause, menu seconds, menu count, so the first two are already kept by then.
    answer.menu_limit_count = "3.5";
    api.SetInitAnswer(answer);
    test::LogCapture log;
    AddAppInit();
    ASSERT_TRUE(StepUntil([&] { return log.Count("データが不正") == 1; }));
    EXPECT_TRUE(Store().HasKey("PAUSE_LIMIT_SECOUND"));
    EXPECT_TRUE(Store().HasKey("MENU_LIMIT_SECOUND"));
    EXPECT_FALSE(Store().HasKey("MENU_LIMIT_COUNT"));
    // INSTALL is written only once the whole answer has been taken, so a partly stored answer does
    // not mark the install as done.
    EXPECT_FALSE(Store().HasKey("INSTALL"));
}

// Negative limits were stored as they came and switched the ad pacing off.
TEST_F(AppInitTest, AnOutOfRangeLimitKeepsItsFallbackWithOneLine) {
    InitAnswer answer;
    // All four values parse as numbers but lie outside the accepted range, so each is rejected
    // alone and the answer as a whole still completes.
    answer.pause_limit_secound = "-5";
    answer.menu_limit_secound = "1e9";
    answer.menu_limit_count = "-1";
    answer.ads_kidou = "-2";
    api.SetInitAnswer(answer);
    test::LogCapture log;
    AppInit* init = AddAppInit();
    ASSERT_TRUE(StepUntil([&] { return init->isComplete; }));
    EXPECT_FLOAT_EQ(Store().GetFloat("PAUSE_LIMIT_SECOUND"), MainController::PAUSELIMITSECOUND);
    EXPECT_FLOAT_EQ(Store().GetFloat("MENU_LIMIT_SECOUND"), MainController::MENULIMITSECOUND);
    EXPECT_EQ(Store().GetInt("MENU_LIMIT_COUNT"), MainController::MENULIMITCOUNT);
    // Unlike the three limits, this value has no fallback, so its key stays absent.
    EXPECT_FALSE(Store().HasKey("ADS_KIDOU"));
    EXPECT_EQ(Store().GetInt("INSTALL"), 9) << "the answer itself was usable";
    for (const char* key : {"pause_limit_secound", "menu_limit_secound", "menu_limit_count", "ads_kidou"})
        EXPECT_EQ(log.Count(Log::Level::Warn, std::string(key) + " "), 1) << key;
    EXPECT_EQ(log.Count("データが不正"), 0);
    EXPECT_EQ(Pings().size(), 1u);
}

// Every way the server can fail: one line, the fallback values kept, and the ping repeated 10 s later.
TEST_F(AppInitTest, AFailingServerIsRetriedEveryTenSecondsAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* line;
    };
    // The cases cover a lost connection, an error status, a cut-off or unreadable body, JSON of
    // the wrong shape and an empty body. Each has its own log text but must lead to the same
    // retry.
    const Case cases[] = {
        {"down", [&] { server.SetFault(MakerApi::InitPath(), Fault{Fault::Kind::Down}); }, "net: GET "},
        {"500", [&] { server.SetFault(MakerApi::InitPath(), Fault{Fault::Kind::Http500}); },
         "failed: HTTP 500"},
        {"truncated", [&] { server.SetFault(MakerApi::InitPath(), Fault{Fault::Kind::Truncated}); },
         "net: GET "},
        {"garbage", [&] { server.SetFault(MakerApi::InitPath(), Fault{Fault::Kind::Garbage}); },
         "データが不正"},
        {"not an object", [&] { api.SetInitBody("[1, 2, 3]"); }, "データが不正"},
        {"empty", [&] { api.SetInitBody(""); }, "install ping: empty answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults, recorded requests and the body are reset before arrange runs, so a case starts
        // without the previous one's fault and its ping count starts at zero.
        server.ClearFaults();
        server.ClearRequests();
        api.SetInitBody(std::nullopt);
        c.arrange();
        test::LogCapture log;
        AppInit* init = AddAppInit();
        // The empty text matches every warning, so this also fails if an attempt logs a second,
        // unexpected one.
        ASSERT_TRUE(StepUntil([&] { return log.Count(Log::Level::Warn, "") == 1; }));
        EXPECT_EQ(log.Count(Log::Level::Warn, c.line), 1);
        StepSeconds(9.5);
        EXPECT_EQ(Pings().size(), 1u);
        EXPECT_EQ(log.Count(Log::Level::Warn, ""), 1);  // one line per failed attempt
        StepSeconds(1);
        EXPECT_EQ(Pings().size(), 2u);
        EXPECT_FALSE(init->isComplete);
        EXPECT_FALSE(MainController::APPLY_CHECK);
        EXPECT_FALSE(Store().HasKey("PAUSE_LIMIT_SECOUND"));
        EXPECT_FALSE(Store().HasKey("INSTALL"));
        // Without this the old component would go on retrying and add its pings and warnings to
        // the next case. The step gives the removal a frame to take effect.
        engine().Scenes().Destroy(init->Owner());
        Step();
    }
}

TEST_F(AppInitTest, ASlowServerDoesNotHoldUpTheFrames) {
    server.SetFault(MakerApi::InitPath(), Fault{Fault::Kind::Slow, 0.5});
    AppInit* init = AddAppInit();
    int frames = 0;
    // The server's half second passes in real time, so the limit uses the steady clock. It ends
    // the loop if no answer ever comes.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Calls Frame directly so that each turn counts exactly one frame.
    for (; !init->isComplete && std::chrono::steady_clock::now() < give_up; ++frames) engine().Frame();
    EXPECT_TRUE(init->isComplete);
    EXPECT_GT(frames, 1);  // the game went on drawing frames while the answer was on its way
}

}  // namespace
}  // namespace vn
