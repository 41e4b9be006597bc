// The headless player: its script language, its picking through the real input, its conditions and
// failure messages, replays and determinism.
#include <fstream>
#include <utility>

#include "apps/AppSetup.h"
#include "apps/EmbeddedDevServer.h"
#include "game/data/DbManager.h"
#include "game/telemetry/ServerExamination.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Registry.h"
#include "platform/db/Database.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/player/StateHash.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {
namespace {

namespace fs = std::filesystem;

// Tests the script player from its parser up to whole walkthroughs. Parsing cases need no engine.
// The board fixture builds overlapping buttons that count their clicks, so scripts, replays and
// failure messages can be checked against known hits, and a fixture derived from it adds music,
// effects, requests and opened addresses. The last tests play a script twice on separate engines
// and compare hashes of the state, which must agree.
struct ScriptCase {
    const char* text;
    const char* error;  // "" when it parses
};

class ScriptParsing : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptParsing, ReadsStepsOrNamesTheBadLine) {
    std::string error;
    auto script = ParseScript(GetParam().text, error);
    // An empty error marks a script that must parse. Otherwise the message has to begin with the
    // given text; rfind with position 0 matches at the start only.
    if (*GetParam().error == '\0') {
        EXPECT_TRUE(script) << error;
    } else {
        EXPECT_FALSE(script);
        EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
    }
}

// A number at the end is read by what the condition takes. In "until pref ClearStage1 1 45" the
// pref uses up two values and 45 is the time limit, while "until scene Title 5 6" has one word too
// many. An expect is tested at once and takes no limit, so "expect scene Title 5" is refused as
// well.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParsing,
    ::testing::Values(ScriptCase{"start Title\n# a comment\n\ntap BtnStart   # trailing\n", ""},
                      ScriptCase{"tap 360 640\ntap UI/Toolbar/BtnBack\n", ""},
                      ScriptCase{"tap BtnTap until text \"もう一度\" 30\n", ""},
                      ScriptCase{"tap BtnTap until pref ClearStage1 1\n", ""},
                      ScriptCase{"tap BtnTap until pref ClearStage1 1 45\n", ""},
                      ScriptCase{"until db \"SELECT count(*) FROM t WHERE n = 'a b'\" 3 5\n", ""},
                      ScriptCase{"drag Piece 100 200 0.5\nwait 2\nscreenshot a.png\n", ""},
                      ScriptCase{"expect log \"say \\\"hi\\\"\"\n", ""},
                      ScriptCase{"store ClearStage1 1\nstore ending \"2\"\n", ""},
                      ScriptCase{"expect music none\nuntil music bgm 5\nexpect sound upscreen\n", ""},
                      ScriptCase{"until request POST /api/score stage=1 name=駅 5\nexpect request GET /\n",
                                 ""},
                      ScriptCase{"expect opened \"privacy\"\nuntil file shot.png 720x1280 3\n", ""},
                      ScriptCase{"store OnlyKey\n", "line 1: cannot read"},
                      ScriptCase{"expect request GET\n", "line 1: \"request\" needs two values"},
                      ScriptCase{"expect request GET api\n", "line 1: \"request\" needs a METHOD and a PATH"},
                      ScriptCase{"expect file a.png big\n", "line 1: unexpected words"},
                      ScriptCase{"start\n", "line 1: cannot read"},
                      ScriptCase{"wait 1\nwait soon\n", "line 2: cannot read"},
                      ScriptCase{"expect colour red\n", "line 1: unknown condition \"colour\""},
                      ScriptCase{"expect pref OnlyKey\n", "line 1: \"pref\" needs two values"},
                      ScriptCase{"expect text \"open\n", "line 1: a quote is not closed"},
                      ScriptCase{"expect scene Title 5\n", "line 1: unexpected words"},
                      ScriptCase{"tap X until scene Title 5 6\n", "line 1: expected at most a time limit"}));

// Counts its clicks; two of them overlap, and a full-screen blocker can cover both.
class ClickCounter : public Component {
  public:
    int clicks = 0;
    void Click() { ++clicks; }
};

// On the x axis Low covers 140 to 260 and High 180 to 300, so they share 180 to 260, and Low's
// centre at 200 lies under High. Only x from 140 to 180 reaches Low alone. The tests' click counts
// rest on these numbers.
class PlayerInGame : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The registry lasts for the whole process while SetUp runs before each test, so the type
        // is registered the first time only.
        if (!ComponentRegistry::Instance().Find("ClickCounter"))
            ComponentRegistry::Instance()
                .Register<ClickCounter>("ClickCounter")
                .Method("Click", &ClickCounter::Click);
        Scene* scene = engine().Scenes().CreateScene("Board");
        low_ = AddButton(scene, "Low", {200, 200}, 0);
        high_ = AddButton(scene, "High", {240, 200}, 5);
        blocker_ = AddButton(scene, "Blocker", {360, 640}, 9, {720, 1280});
        // Covers the whole 720 by 1280 screen at the greatest depth, so it would take every tap if
        // it began active.
        blocker_->Owner()->SetActive(false);
        engine().Frame();
    }

    // The picture and the collider get the same size, so what is seen is what can be hit, and the
    // sprite's depth ranks the overlapping buttons. Bind names the handler by the string it was
    // registered under, so registration has to come first.
    ClickCounter* AddButton(Scene* scene, const std::string& name, Vec2 at, int depth,
                            Vec2 size = {120, 120}) {
        GameObject* o = scene->AddRoot(std::make_unique<GameObject>(name));
        o->transform.SetLocalPosition({at.x, at.y, 0});
        auto* sprite = o->AddComponent<Sprite>();
        sprite->size = size;
        sprite->depth = depth;
        o->AddComponent<BoxCollider2D>()->size = size;
        auto* counter = o->AddComponent<ClickCounter>();
        o->AddComponent<Button>()->on_click.Bind(counter, "Click");
        return counter;
    }

    ClickCounter* low_ = nullptr;
    ClickCounter* high_ = nullptr;
    ClickCounter* blocker_ = nullptr;
};

// The player aims at an object's centre and sends a real tap there, so naming Low still clicks
// High, which ends with two clicks. Once the blocker is active it takes the third tap, and High's
// count stays put.
TEST_F(PlayerInGame, TapsGoThroughPickingSoTheTopmostColliderTakesThem) {
    Play("tap Low\ntap High\n");
    EXPECT_EQ(low_->clicks, 0) << "Low's centre is under High";
    EXPECT_EQ(high_->clicks, 2);
    blocker_->Owner()->SetActive(true);
    Play("tap High\n");
    EXPECT_EQ(high_->clicks, 2);
    EXPECT_EQ(blocker_->clicks, 1);
}

TEST_F(PlayerInGame, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 0.1\ntap Nowhere\n", "line 2: expected an active object Nowhere, found none"},
        {"tap Blocker\n", "line 1: expected an active object Blocker, found none"},
        {"expect active Blocker\n", "line 1: expected active Blocker, found Blocker not active"},
        {"until scene Title 0.5\n", "line 1: expected scene Title within 0.5 s, found scenes Board"},
        {"expect pref Missing 1\n", "line 1: expected pref Missing 1, found no key Missing"},
        {"expect db \"SELECT 1\" 1\n",
         "line 1: expected db \"SELECT 1\" 1, found no database file configured"},
        {"expect log \"never said\"\n", "line 1: expected log \"never said\", found no such log line"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto script = ParseScript(c.script, error);
        ASSERT_TRUE(script) << error;
        // Each script must parse and then fail when run, which keeps these cases apart from the
        // parsing errors above.
        const PlayResult r = player().Run(*script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.message.rfind(c.message, 0), 0u) << r.message;
    }
}

TEST_F(PlayerInGame, PrefDbAndLogConditionsReadTheRealStores) {
    // One value is stored as an integer and the other as a string; the pref condition must match
    // both against the script's plain text.
    SettingsStore::Current()->SetInt("ClearStage1", 1);
    SettingsStore::Current()->SetString("ending", "2");
    Play("expect pref ClearStage1 1\nexpect pref ending 2\n");
    {
        // The inner block ends the writing connection's life before the player opens the file for
        // its query.
        Database db = Database::Open(data_dir() / "game.db");
        ASSERT_TRUE(db.Execute("CREATE TABLE t (n TEXT)").ok);
        ASSERT_TRUE(db.Execute("INSERT INTO t VALUES ('駅')").ok);
    }
    PlayerOptions po;
    // The fixture's own player has no database configured, as the failure cases above show, so
    // this test makes one that has.
    po.database_file = "game.db";
    Player with_db(engine(), po);
    std::string error;
    // Low's centre lies under High: the player says where the tap landed.
    auto script = ParseScript(
        "expect db \"SELECT n FROM t\" 駅\ntap Low\nexpect log \"tap Low lands on High\"\n", error);
    ASSERT_TRUE(script) << error;
    const PlayResult r = with_db.Run(*script);
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(PlayerInGame, TapUntilRepeatsTapsUntilTheConditionHolds) {
    std::string error;
    auto script = ParseScript("tap High until log \"third click\" 5\n", error);
    ASSERT_TRUE(script);
    struct Announcer : Component {
        ClickCounter* counter = nullptr;
        int said = 0;
        void Update() override {
            // The post-increment runs only once the count has reached three, because && stops
            // earlier, so the line is logged a single time.
            if (counter->clicks >= 3 && !said++) Log::Info("third click");
        }
    };
    auto* announcer = high_->Owner()->AddComponent<Announcer>();
    announcer->counter = high_;
    const PlayResult r = player().Run(*script);
    EXPECT_TRUE(r.ok) << r.message;
    // Exactly three: the player must look at the condition between taps and stop as soon as the
    // line appears.
    EXPECT_EQ(high_->clicks, 3);
}

TEST_F(PlayerInGame, ARecordedSessionReplaysTheSameClicks) {
    // Each line holds a time in seconds, an action and a position. The presses at 240 land on
    // High, giving two clicks. The press at 150 lies left of High and slides 5 px to 145, still on
    // Low, and must count as a click there.
    const std::string recording =
        "# a window session\n0.1000 down 240.0 200.0\n0.1500 up 240.0 200.0\n"
        "0.5000 down 150.0 200.0\n0.5500 move 145.0 200.0\n0.6000 up 145.0 200.0\n"
        "1.0000 down 240.0 200.0\n1.0200 up 240.0 200.0\n";
    const PlayResult r = player().Replay(recording);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(high_->clicks, 2);
    EXPECT_EQ(low_->clicks, 1);
    // An unknown action must make the replay fail, not be skipped.
    EXPECT_FALSE(player().Replay("0.1 jump 1 2\n").ok);
}

TEST_F(PlayerInGame, StoreWritesSettingsKeepingAKeysType) {
    // These two keys exist beforehand with a type, which the store steps must keep: 2 is saved
    // under ending as a string and 0.25 under volume as a float. The other two keys are new, and
    // there the value decides: 2 becomes an integer and 駅 a string.
    SettingsStore::Current()->SetString("ending", "1");
    SettingsStore::Current()->SetFloat("volume", 0.5f);
    Play("store ClearStage1 2\nstore ending 2\nstore volume 0.25\nstore name 駅\n");
    SettingsStore& settings = *SettingsStore::Current();
    EXPECT_EQ(settings.GetInt("ClearStage1"), 2);
    EXPECT_EQ(settings.GetString("ending"), "2") << "a string setting stays a string";
    EXPECT_FLOAT_EQ(settings.GetFloat("volume"), 0.25f);
    EXPECT_EQ(settings.GetString("name"), "駅");
    EXPECT_FALSE(settings.HasPendingWrites()) << "written through to the file";
}

// The conditions on what the game did outside its scenes: music, effects, requests to the server,
// addresses handed to the URL opener and files in the data folder.
class PlayerObserving : public PlayerInGame {
  protected:
    // Makes a new player on every call, so anything that happened before the call is old to it. A
    // script that does not parse is reported as a failure here and also returned as a failed
    // result, so the caller never runs a missing script.
    PlayResult Run(const std::string& text) {
        PlayerOptions options;
        options.screenshot_dir = data_dir().string();
        // Reads the vector each time the player asks, so requests added in the middle of a run are
        // seen.
        options.requests = [this] { return requests_; };
        Player player(engine(), options);
        std::string error;
        auto script = ParseScript(text, error);
        EXPECT_TRUE(script) << error;
        return script ? player.Run(*script) : PlayResult{false, error};
    }

    std::vector<ReceivedRequest> requests_;
};

TEST_F(PlayerObserving, ConditionsSeeMusicEffectsRequestsAddressesAndFiles) {
    AudioBackend& audio = engine().Audio();
    // This request and the address below come before any run. The failure cases at the end check
    // that neither is taken for something new.
    requests_.push_back({"GET", "/old", {}});
    UrlOpener::Open("https://before.example/");
    struct Doing : Component {
        std::function<void(int)> act;
        int frame = 0;
        // Runs every frame, so act must be set before the next frame; calling an empty
        // std::function throws.
        void Update() override { act(++frame); }
    };
    auto* doing = low_->Owner()->AddComponent<Doing>();
    // The events are spaced by frame in the order the script waits for them. Nothing happens
    // before frame 3, so "expect music none" can hold first, and the stop at frame 40 leaves time
    // for the screenshot steps in between.
    doing->act = [&](int frame) {
        if (frame == 3) audio.ChannelPlay(AudioBackend::kMusicChannel, "bgm", true, 1);
        if (frame == 4) audio.ChannelPlay(0, "upscreen", false, 1);
        if (frame == 5) requests_.push_back({"POST", "/api/score", {{"stage", "1"}, {"name", "駅"}}});
        if (frame == 6) UrlOpener::Open("https://www.varnelo.example/privacy");
        if (frame == 40) audio.ChannelStop(AudioBackend::kMusicChannel);
    };
    const PlayResult r =
        Run("expect music none\n"
            "until music bgm 1\n"
            "until sound upscreen 1\n"
            "until request POST /api/score stage=1 name=* 1\n"
            "until opened \"/privacy\" 1\n"
            "screenshot shot.png\n"
            "expect file shot.png 720x1280\n"
            "until music none 2\n");
    EXPECT_TRUE(r.ok) << r.message;

    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"expect music bgm\n", "line 1: expected music bgm, found no music"},
        {"expect sound upscreen\n", "line 1: expected sound upscreen, found no effect started"},
        {"expect request GET /old\n", "line 1: expected request GET /old, found no request since"},
        {"expect request POST /api/score stage=2\n",
         "line 1: expected request POST /api/score stage=2, found no request"},
        {"expect opened \"before.example\"\n",
         "line 1: expected opened \"before.example\", found no address"},
        {"expect file shot.png 10x10\n", "line 1: expected file shot.png 10x10, found a picture of 720x1280"},
        {"expect file nothing.png\n", "line 1: expected file nothing.png, found no file"},
    };
    // An idle lambda and not an empty function, since Update goes on calling it. The picture saved
    // by the first run remains in the folder, which is why the 10x10 case can report its real
    // size.
    doing->act = [](int) {};
    for (const Case& c : cases) {
        const PlayResult failed = Run(c.script);
        EXPECT_FALSE(failed.ok) << c.script;
        EXPECT_EQ(failed.message.rfind(c.message, 0), 0u) << failed.message;
    }
}

// The named fields must occur in the request in the same order, with others allowed between them.
// "hash=* clearstage=1" passes over os and aid. "os=ios hash=h1" fails because hash was sent
// first, and asking for clearstage twice fails because it was sent once. Naming no fields accepts
// the request on method and path alone.
TEST_F(PlayerObserving, ARequestsFieldsAreMatchedInTheOrderSent) {
    struct Sender : Component {
        std::function<void()> send;
        void Update() override {
            // The exchange empties send before calling it, so each case sends one request however
            // many frames its run lasts.
            if (send) std::exchange(send, nullptr)();
        }
    };
    auto* sender = low_->Owner()->AddComponent<Sender>();
    struct Case {
        const char* fields;
        bool holds;
    } cases[] = {
        {"hash=h1 os=ios clearstage=1", true},
        {"hash=* clearstage=1", true},
        {"os=ios hash=h1", false},
        {"hash=* clearstage=2", false},
        {"clearstage=1 clearstage=1", false},
        {"", true},
    };
    for (const Case& c : cases) {
        // Set before Run but carried out in a frame during it, so the request is new to that run's
        // player.
        sender->send = [this] {
            requests_.push_back(
                {"POST", "/log", {{"hash", "h1"}, {"os", "ios"}, {"aid", "1"}, {"clearstage", "1"}}});
        };
        // The 0.2 closes the step as its time limit, and it is also how long each failing case
        // takes.
        const PlayResult r = Run(std::string("until request POST /log ") + c.fields + " 0.2\n");
        EXPECT_EQ(r.ok, c.holds) << c.fields << ": " << r.message;
    }
}

// An effect started by the tap must still be visible to the step that follows it. Putting a wait
// between them makes the wait that following step, so the same expectation then has to fail.
TEST_F(PlayerObserving, AnEffectIsSeenInTheStepAfterTheOneThatStartedIt) {
    struct Beeper : Component {
        void Click() { AudioBackend::Current()->ChannelPlay(0, "btn", false, 1); }
    };
    // Guarded like the click counter, since the registry keeps its types after the test ends.
    if (!ComponentRegistry::Instance().Find("Beeper"))
        ComponentRegistry::Instance().Register<Beeper>("Beeper").Method("Click", &Beeper::Click);
    auto* beeper = high_->Owner()->AddComponent<Beeper>();
    high_->Owner()->GetComponent<Button>()->on_click.Bind(beeper, "Click");
    const PlayResult r = Run("tap High\nexpect sound btn\n");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_FALSE(Run("tap High\nwait 0.1\nexpect sound btn\n").ok) << "one step later it is no longer new";
}

class Determinism : public EngineFixture {};

// The second tap comes 0.2 s after the first, so two answers can be under way at once and their
// timing has a chance to show in the hash.
TEST_F(Determinism, TheSameScriptTwiceEndsOnTheSameState) {
    const char* script = "start Demo\ntap Star\nwait 0.2\ntap Star\nwait 1\n";
    Play(script);
    // Kept as a string, so it can still be compared after the engine it came from is gone.
    const std::string first = StateHash(engine());
    // A second engine on a data folder of its own.
    TearDown();
    SetUp();
    Play(script);
    EXPECT_EQ(StateHash(engine()), first);
    Play("tap Star\n");
    // One more tap has to change the hash; if it did not, the equality above would prove nothing.
    EXPECT_NE(StateHash(engine()), first);
}

// The stage 1 walkthrough from a fresh data folder, as varnelo-play plays it (the embedded devserver
// answering the game's requests), hashed after every step.
class WalkthroughDeterminism : public EngineFixture {
  protected:
    // The server has to be running and installed in the build settings before the base SetUp
    // brings up the engine, which may send requests from the start.
    void SetUp() override {
        server_ = StartEmbeddedDevServer(VN_CONTENT_DIR);
        ASSERT_TRUE(server_);
        InstallBuildSettings({}, server_.get());
        // The content base is chosen once a process; each run here has a server of its own.
        ServerExamination::BaseURL.clear();
        EngineFixture::SetUp();
    }
    // Takes the engine down while its server still exists, then detaches the settings and destroys
    // the server last.
    void TearDown() override {
        EngineFixture::TearDown();
        InstallBuildSettings({}, nullptr);
        server_.reset();
    }
    EngineOptions Options() override {
        EngineOptions options = EngineFixture::Options();
        // The loopback server answers in milliseconds; a frame waits for it on a loaded machine too.
        options.http_wait_seconds = 2;
        return options;
    }

    // Runs the script step by step so that the state can be hashed between steps. A script that
    // cannot be loaded gives an empty list. A failed step ends the run, leaving fewer entries than
    // a full one, since its own hash is not added.
    std::vector<std::string> PlayHashed(const fs::path& script_file) {
        std::string error;
        auto script = LoadScriptFile(script_file.string());
        EXPECT_TRUE(script);
        if (!script) return {};
        PlayerOptions options;
        options.database_file = DbManager::DatabasePath().string();
        options.screenshots = false;
        options.requests = RequestRecord(*server_);
        // The app's identifier is made from the wall clock at the first start; both runs are given
        // the same one, so only what the script does can part them.
        engine().Settings().SetString("クッキー", "identifier-for-both-runs");
        Player player(engine(), options);
        std::vector<std::string> hashes;
        for (const Step& step : script->steps) {
            const PlayResult r = player.RunStep(step);
            EXPECT_TRUE(r.ok) << r.message;
            if (!r.ok) break;
            // The step's line number goes in front of the hash, so a mismatch names the place in
            // the script where the runs parted. Between steps the Outline detail is asked for; the
            // closing hash is taken without it.
            hashes.push_back("line " + std::to_string(step.line) + " " +
                             StateHash(engine(), options.database_file, StateDetail::Outline));
        }
        hashes.push_back("at the end " + StateHash(engine(), options.database_file));
        return hashes;
    }

    std::unique_ptr<DevServer> server_;
};

TEST_F(WalkthroughDeterminism, StageOnePassesThroughTheSameStatesTwice) {
    const fs::path script = fs::path(VN_CONTENT_DIR) / "walkthroughs" / "stage01.play";
    const std::vector<std::string> first = PlayHashed(script);
    ASSERT_FALSE(first.empty());
    // Calling the fixture's own pair by hand gives the second run a new server and engine, and
    // leaves one TearDown for the framework to call at the end.
    TearDown();
    SetUp();
    const std::vector<std::string> second = PlayHashed(script);
    // Checked before the loop, which indexes both lists by the first one's length.
    ASSERT_EQ(second.size(), first.size());
    // Stops at the first difference, because the states after it would differ merely as a
    // consequence.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(second[i], first[i]) << "the runs part here";
}

}  // namespace
}  // namespace vn::test
