// Every way the game database file can be found broken or unwritable at a start: the start after the
// damage reaches the title with complete tables (the broken file moved aside) or with one clear error
// naming the file, the start after that is clean, and the clears in the settings store survive.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/app/BuildConfig.h"
#include "game/app/SaveErrorNotice.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/player/Player.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/app/BootTest.h"

namespace vn {
namespace {

namespace fs = std::filesystem;

// Holds what one run showed, copied out so that it outlives the engine. If the engine fails to
// initialise, the defaults stand and reached_title reads false.
struct Start {
    bool reached_title = false;
    std::vector<std::string> problems;  // the game's warnings and errors
    std::string notice;                 // the save-error notice's text, "" when none is shown
};

// One way to spoil the database between two starts. The name doubles as the test's suffix, and
// SetUp compares it with "ReadOnlyFolder" to choose the folder layout, so renaming that entry also
// changes where its file lies.
struct Damage {
    const char* name;
    bool read_only;  // false: broken, moved aside and seeded again
    std::function<void(const fs::path& data, const fs::path& db)> apply;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Damage;
// without it a failing parameter is printed as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Opening for reading and writing together keeps the existing contents, where writing alone would
// truncate the file. The file must already exist, and bytes outside the written range stay as they
// were.
void Overwrite(const fs::path& file, std::size_t offset, const std::string& bytes) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(std::streamoff(offset));
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string RandomBytes(std::size_t n) {
    std::mt19937 random(7u);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = char(random());
    return bytes;
}

const Damage kDamages[] = {
    {"Truncated", false,
     [](const fs::path&, const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2); }},
    {"OverwrittenHeader", false,
     [](const fs::path&, const fs::path& db) { Overwrite(db, 0, std::string(100, 'X')); }},
    {"RandomBytes", false,
     [](const fs::path&, const fs::path& db) { std::ofstream(db, std::ios::binary) << RandomBytes(8192); }},
    {"Empty", false, [](const fs::path&, const fs::path& db) { fs::resize_file(db, 0); }},
    {"Directory", false,
     [](const fs::path&, const fs::path& db) {
         // The file has to go before a directory can take its name. The stray file keeps that
         // directory from being empty, so a plain remove cannot delete it.
         fs::remove(db);
         fs::create_directory(db);
         std::ofstream(db / "stray.txt") << "x";
     }},
    {"ReadOnlyFile", true, [](const fs::path&, const fs::path& db) { ::chmod(db.c_str(), 0444); }},
    {"ReadOnlyFolder", true,
     [](const fs::path&, const fs::path& db) { ::chmod(db.parent_path().c_str(), 0555); }},
    {"ReadOnlyDataFolder", true, [](const fs::path& data, const fs::path&) { ::chmod(data.c_str(), 0555); }},
};

// Runs the game several times over one data folder, with the damage applied while no engine is
// alive. Each start builds its own Engine, so only what lies on disk carries over from one start
// to the next.
class BrokenDatabaseTest : public ::testing::TestWithParam<Damage> {
  protected:
    void SetUp() override {
        test::RegisterEverything();
        data_ = test::FreshTempDir("broken_db");
        // The folder case keeps the file in a folder of its own, so only that folder is read-only.
        const bool own_folder = std::string(GetParam().name) == "ReadOnlyFolder";
        db_ = own_folder ? data_ / "saves" / "varnelo.db" : data_ / "varnelo.db";
        fs::create_directories(db_.parent_path());
        BuildConfig::SetCommandLine({"SetupLoadType=Local", own_folder ? "DATABASE_FILE=saves/varnelo.db"
                                                                       : "DATABASE_FILE=varnelo.db"});
    }
    // Write permission comes back first, because entries cannot be deleted from a folder that
    // denies writing. For most cases both calls name the same folder, which does no harm.
    void TearDown() override {
        ::chmod(data_.c_str(), 0755);
        ::chmod(db_.parent_path().c_str(), 0755);
        // The command line is shared by the whole process, so settings left here would reach later
        // tests.
        BuildConfig::SetCommandLine({});
        fs::remove_all(data_);
    }

    // Plays one start from engine set-up to shut-down and reports what was seen. The files may be
    // inspected once it returns, since the engine is gone by then.
    Start StartGame() {
        Start start;
        // The listener writes into the local result by reference, so it must be removed before
        // this function returns. Lines starting with "net:" are left out, so network trouble does
        // not count as a database problem.
        const int listener = Log::AddListener([&](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warn && !line.starts_with("net:")) start.problems.emplace_back(line);
        });
        {
            // The inner block destroys the player and the engine while the listener is still
            // attached, so warnings logged during shut-down are collected too.
            EngineOptions options = test::TestEngineOptions(data_);
            Engine engine(options);
            if (engine.Init()) {
                Player player(engine, PlayerOptions{});
                std::string error;
                const auto script = ParseScript("start Boot\nuntil scene Title 30\n", error);
                start.reached_title = script && player.Run(*script).ok;
                // The notice belongs to a scene, so it is looked up and its text copied before the
                // engine goes away.
                if (auto* notice = engine.Scenes().FindObjectOfType<SaveErrorNotice>())
                    start.notice = notice->Text();
            }
        }
        Log::RemoveListener(listener);
        return start;
    }

    // The expected counts are read from the sheets themselves, so adding a row to a sheet needs no
    // change here.
    void ExpectCompleteTables() {
        EXPECT_EQ(test::SqliteCount(db_, "SaveDataSource"), test::SheetDataLines("SAVEDATA"));
        EXPECT_EQ(test::SqliteCount(db_, "ObjectDataSource"), test::SheetDataLines("OBJECTDATA"));
        EXPECT_EQ(test::SqliteCount(db_, "ProgressDataSource"), test::SheetDataLines("PROGRESS"));
    }

    // Looks beside the database, wherever the case put it; each matching name adds one, as true
    // converts to 1.
    int FilesSetAside() {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(db_.parent_path()))
            n += entry.path().filename().string().starts_with("varnelo.db.broken-");
        return n;
    }

    std::string StoredClear() {
        return SettingsStore::Open(data_ / "settings.json").GetString("ClearStage1");
    }

    // Counts lines, not occurrences: a line holding the text twice still counts once.
    static int Containing(const std::vector<std::string>& lines, const std::string& part) {
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    fs::path data_;
    fs::path db_;
};

// Three starts: the first seeds a sound database, the second meets the damage, and the third shows
// whether the state it left is stable.
TEST_P(BrokenDatabaseTest, TheNextStartReachesTheTitleRepairedOrSaysProgressCannotBeSaved) {
    ASSERT_TRUE(StartGame().reached_title);
    {
        // The clear is written between starts, when no engine is running that could save over it.
        SettingsStore settings = SettingsStore::Open(data_ / "settings.json");
        settings.SetString("ClearStage1", "1");
        ASSERT_TRUE(settings.Save());
    }
    GetParam().apply(data_, db_);

    const Start damaged = StartGame();
    EXPECT_TRUE(damaged.reached_title);
    EXPECT_EQ(StoredClear(), "1") << "the clears are kept in the settings store, which was intact";
    if (GetParam().read_only) {
        // Exactly one line is expected, so repeating the error at each failed write would fail the
        // test as surely as saying nothing.
        EXPECT_EQ(Containing(damaged.problems, "progress cannot be saved: " + db_.string()), 1);
        EXPECT_NE(damaged.notice.find(db_.string()), std::string::npos) << damaged.notice;
        EXPECT_EQ(FilesSetAside(), 0) << "a file that is only read-only is never moved";
        ExpectCompleteTables();
    } else {
        // The repair has to be reported once, but the player sees no notice, since progress can be
        // saved again in the fresh file.
        ASSERT_EQ(Containing(damaged.problems, "database " + db_.string() + " is broken"), 1);
        EXPECT_EQ(FilesSetAside(), 1);
        EXPECT_EQ(damaged.notice, "");
        ExpectCompleteTables();
    }

    const Start again = StartGame();
    EXPECT_TRUE(again.reached_title);
    if (GetParam().read_only) {
        EXPECT_EQ(Containing(again.problems, "progress cannot be saved"), 1) << "still read-only, still said";
    } else {
        // GoogleTest evaluates the streamed message only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(again.problems.empty()) << again.problems.front();
        // Still one: the third start neither moved the repaired file aside nor deleted the earlier
        // broken one.
        EXPECT_EQ(FilesSetAside(), 1);
    }
    EXPECT_EQ(StoredClear(), "1");
}

// The damage names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Kinds, BrokenDatabaseTest, ::testing::ValuesIn(kDamages),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace vn
