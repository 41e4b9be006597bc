// A pickup killed half-way: the game runs stage 1 in a child process that kills itself (SIGKILL, no
// clean-up of any kind) at a chosen log line of the pickup's database writes, and the database left
// behind is read as the next start would find it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "game/app/BuildConfig.h"
#include "game/data/ObjectDataSource.h"
#include "platform/core/Log.h"
#include "platform/db/Database.h"
#include "platform/player/Player.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {
namespace {

constexpr const char* kPickupObject = "St01_GetPaper01";

class PickupKillTest : public ::testing::Test {
  protected:
    void SetUp() override { data_ = FreshTempDir("pickup_kill"); }
    void TearDown() override { std::filesystem::remove_all(data_); }

    // Plays into stage 1 and picks up the first scrap; with `kill_at`, the process dies at the first
    // log line containing it once the pickup has begun. Returns how the child ended: its exit code,
    // or 128 + the signal.
    int PlayPickupInChild(const std::string& kill_at) {
        const pid_t pid = ::fork();
        if (pid == 0) ::_exit(PlayPickup(kill_at));
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    int PlayPickup(const std::string& kill_at) {
        RegisterEverything();
        BuildConfig::SetCommandLine({"SetupLoadType=Local"});
        auto engine = std::make_unique<Engine>(TestEngineOptions(data_));
        if (!engine->Init()) return 2;
        Player player(*engine, PlayerOptions{});
        if (!Play(player,
                  "start Boot\nuntil scene Title 30\nstart Stage01\nuntil text \"夜の待合室\" 10\n"
                  "tap BtnTap until active BtnBack 30\ntap BtnBack\nwait 0.5\n"
                  "tap Rooms/Room0/Sc00_Tile\nwait 0.3\n"))
            return 3;
        if (!kill_at.empty()) {
            Log::AddListener([kill_at](Log::Level, std::string_view line) {
                if (line.find(kill_at) != std::string_view::npos) ::raise(SIGKILL);
            });
        }
        if (!Play(player, "tap St01_Paper_01\nuntil text \"紙切れを手に入れた\" 5\n")) return 4;
        return 0;
    }

    static bool Play(Player& player, const std::string& text) {
        std::string error;
        const auto script = ParseScript(text, error);
        return script && player.Run(*script).ok;
    }

    std::string Query(const std::string& sql) {
        Database db = Database::Open(data_ / "varnelo.db");
        return db.QueryScalar(sql, {std::string(kPickupObject)}).value_or("none");
    }
    std::string Stat() { return Query("SELECT stat FROM ObjectDataSource WHERE name = ?"); }
    std::string MarkedSteps() {
        return Query("SELECT COUNT(*) FROM ProgressDataSource WHERE object_name = ? AND isclear = 1");
    }

    std::filesystem::path data_;
};

// The object's record was written by one statement and its step by another, so a kill between
// them left the object picked up with its step still open.
TEST_F(PickupKillTest, AKillInsideAPickupLeavesNoHalfWrittenStep) {
    for (const char* moment : {"UpdObjectData query === SELECT id FROM ProgressDataSource",
                               "UpdObjectData query === UPDATE ProgressDataSource"}) {
        SCOPED_TRACE(moment);
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        ASSERT_EQ(PlayPickupInChild(moment), 128 + SIGKILL);
        EXPECT_EQ(Stat(), "");
        EXPECT_EQ(MarkedSteps(), "0");

        ASSERT_EQ(PlayPickupInChild(""), 0) << "the next start plays the pickup again";
        EXPECT_EQ(Stat(), "AVAILABLE");
        EXPECT_EQ(MarkedSteps(), "1");
    }
}

}  // namespace
}  // namespace vn::test
