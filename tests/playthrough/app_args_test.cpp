// The command line of both apps: what it refuses and why, the data folder it plays in, and a quiet
// terminal.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "apps/AppSetup.h"
#include "game/data/DbManager.h"
#include "platform/db/Database.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {
namespace {

namespace fs = std::filesystem;

// Parses the words as the app's command line; what the app said on stderr lands in `said`.
std::optional<AppArgs> Parse(std::vector<std::string> words, bool headless, int& exit_code,
                             std::string& said) {
    // The first word of a command line is the program's own name, so one is put in front of the
    // words under test.
    words.insert(words.begin(), headless ? "varnelo-play" : "varnelo");
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so the list must be complete before this loop
    // and stay unchanged during the parse.
    for (std::string& w : words) argv.push_back(w.data());
    ::testing::internal::CaptureStderr();
    auto args = ParseAppArgs(int(argv.size()), argv.data(), headless, exit_code);
    said = ::testing::internal::GetCapturedStderr();
    return args;
}

// Gives each test a folder of its own and undoes what a parse leaves behind in the process.
class AppArgsTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Parsing sets the log level for the whole process, as the last test shows, so it is put
        // back for whatever runs next.
        Log::SetStderrLevel(Log::Level::Info);
        fs::remove_all(scratch_);
    }
    fs::path scratch_ = FreshTempDir("args");
};

TEST_F(AppArgsTest, BadValuesAreRefusedWithTheReason) {
    // An ordinary file serves for both folder errors: used as the data folder itself, it is no
    // folder, and nothing can be made below it.
    const std::string file = (scratch_ / "a-file").string();
    std::ofstream(file) << "x";
    struct Case {
        std::vector<std::string> words;
        bool headless;
        // 2 stands for a command line that is wrong in itself, 1 for a data folder that cannot be
        // used.
        int exit_code;
        const char* says;
    } cases[] = {
        {{"--seed", "abc", "s.play"}, true, 2, "--seed needs a whole number of 0 or more, not \"abc\""},
        {{"--seed", "-1", "s.play"}, true, 2, "--seed needs a whole number"},
        {{"--step", "0", "s.play"}, true, 2, "--step needs a number of seconds above 0, not \"0\""},
        {{"--size", "10"}, false, 2, "--size needs WIDTHxHEIGHT in pixels (e.g. 405x720), not \"10\""},
        {{"--size", "10x20x"}, false, 2, "--size needs WIDTHxHEIGHT"},
        {{"--set", "=1", "s.play"}, true, 2, "--set needs KEY=VALUE, not \"=1\""},
        {{"s.play", "--seed"}, true, 2, "--seed needs a value"},
        {{"s.play", "--scene", "Title"}, true, 2, "unknown argument: --scene"},
        {{"--data-dir", file, "s.play"}, true, 1, "cannot be used: it is not a folder"},
        {{"--data-dir", file + "/below", "s.play"}, true, 1, "cannot be used: it cannot be made"},
    };
    for (const Case& c : cases) {
        // Starts from 0 for every case, so a code left by the previous one cannot satisfy the
        // check.
        int exit_code = 0;
        std::string said;
        // The message prints the first two words, so every case needs at least two.
        EXPECT_FALSE(Parse(c.words, c.headless, exit_code, said)) << c.words[0] << " " << c.words[1];
        EXPECT_EQ(exit_code, c.exit_code) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
}

TEST_F(AppArgsTest, ARelativeDataDirIsOneFolderForTheDatabaseAndTheDbCondition) {
    const fs::path before = fs::current_path();
    // The relative path is resolved against the current folder, which is why the test moves into
    // its scratch folder before parsing.
    fs::current_path(scratch_);
    int exit_code = 0;
    std::string said;
    auto args = Parse({"--data-dir", "rel/data", "s.play"}, true, exit_code, said);
    ASSERT_TRUE(args) << said;
    // The parse must turn "rel/data" into a full path, so that later users of the setting do not
    // depend on the current folder.
    EXPECT_EQ(args->engine.data_dir, (scratch_ / "rel" / "data").string());
    EXPECT_FALSE(args->temporary_data_dir);
    {
        // The component types have to be registered before the engine starts.
        RegisterEverything();
        args->engine.content_dir = VN_CONTENT_DIR;
        args->engine.video = VideoMode::Offscreen;
        Engine engine(args->engine);
        ASSERT_TRUE(engine.Init());
        {
            // The test writes its row through the path DbManager gives, then the script reads it
            // back through its own "db" condition. Finding 7 there means both opened the same
            // file. The inner block ends the test's use of the database before the script runs.
            Database db = Database::Open(DbManager::DatabasePath());
            ASSERT_TRUE(db.Execute("CREATE TABLE t (n INTEGER)").ok);
            ASSERT_TRUE(db.Execute("INSERT INTO t VALUES (7)").ok);
        }
        std::string error;
        auto script = ParseScript("expect db \"SELECT n FROM t\" 7\n", error);
        ASSERT_TRUE(script) << error;
        ::testing::internal::CaptureStderr();
        // PlayScript returns 0 when the script's expectations hold; the captured stderr explains
        // any other result.
        const int played = PlayScript(engine, *args, *script);
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(played, 0) << message;
    }
    fs::current_path(before);
}

TEST_F(AppArgsTest, TheTemporaryDataFolderGoesAtExitAndAGivenOneStays) {
    int exit_code = 0;
    std::string said;
    auto fresh = Parse({"s.play"}, true, exit_code, said);
    ASSERT_TRUE(fresh) << said;
    ASSERT_TRUE(fresh->temporary_data_dir);
    // The path is copied out so that it can still be checked after the cleanup has run.
    const fs::path temporary = fresh->engine.data_dir;
    {
        // The folder is removed when this object goes out of scope. The file written next makes
        // sure that a folder with something in it goes as well.
        TemporaryDataDir cleanup(*fresh);
        std::ofstream(temporary / "settings.json") << "{}";
    }
    EXPECT_FALSE(fs::exists(temporary));

    auto given = Parse({"--data-dir", scratch_.string(), "s.play"}, true, exit_code, said);
    ASSERT_TRUE(given) << said;
    { TemporaryDataDir cleanup(*given); }
    // The same cleanup leaves a folder alone when it was named on the command line.
    EXPECT_TRUE(fs::is_directory(scratch_));
}

TEST_F(AppArgsTest, TheTerminalShowsWarningsAndErrorsOnlyUnlessVerbose) {
    int exit_code = 0;
    std::string said;
    // An unknown setting is only a warning: the parse still succeeds, and the message reaches the
    // terminal although --verbose was not given.
    ASSERT_TRUE(Parse({"--data-dir", scratch_.string(), "--set", "SetupLoadTyp=Local", "s.play"}, true,
                      exit_code, said));
    EXPECT_NE(said.find("--set SetupLoadTyp: the build has no such setting"), std::string::npos) << said;
    // Logs one line of each level and returns what reached stderr, so the same probe can be run
    // under both settings.
    const auto terminal = [] {
        ::testing::internal::CaptureStderr();
        Log::Info("an info line");
        Log::Warn("a warning line");
        return ::testing::internal::GetCapturedStderr();
    };
    const std::string quiet = terminal();
    EXPECT_EQ(quiet.find("an info line"), std::string::npos) << quiet;
    EXPECT_NE(quiet.find("a warning line"), std::string::npos) << quiet;
    // A new parse with --verbose must lower the level again, after the quiet parse above had
    // raised it.
    ASSERT_TRUE(Parse({"--data-dir", scratch_.string(), "--verbose", "s.play"}, true, exit_code, said));
    EXPECT_NE(terminal().find("an info line"), std::string::npos);
}

}  // namespace
}  // namespace vn::test
