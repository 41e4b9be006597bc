#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "tests/game/app/BootTest.h"
#include "tools/devserver/DevServer.h"

namespace vn {
namespace {

// The real game in its own process (the headless player), killed with SIGKILL part-way through
// its first start and then started again on the same data folder.
class InterruptedFirstStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data_ = test::FreshTempDir("interrupt");
        script_ = data_ / "boot.play";
        std::ofstream(script_) << "start Boot\nuntil scene ServerCheck 100000\n";
        // Under /gate the sheets are served too, except the one on hold: its answer waits.
        server_.Route("GET", "/gate/spreadsheets/d/[^/]+/gviz/tq",
                      [this](const httplib::Request& request, httplib::Response& response) {
                          const std::string sheet = request.get_param_value("sheet");
                          std::unique_lock lock(mutex_);
                          if (sheet == hold_) {
                              held_ = sheet;
                              released_.wait_for(lock, std::chrono::seconds(60),
                                                 [&] { return hold_ != sheet; });
                              response.status = 503;
                              return;
                          }
                          response.set_content(test::ReadWholeFile(std::filesystem::path(VN_CONTENT_DIR) /
                                                                   "bundles/myresources" / (sheet + ".csv")),
                                               "text/csv");
                      });
        ASSERT_TRUE(server_.Start());
    }
    void TearDown() override {
        Hold("");
        server_.Stop();
        std::filesystem::remove_all(data_);
    }

    // With `watch`, the game's log lines come through a pipe read by the caller.
    pid_t Spawn(const std::vector<std::string>& sets, int* watch = nullptr) {
        // --verbose: the moments to kill at are the game's info lines on the terminal.
        std::vector<std::string> args = {VN_PLAY_BINARY, "--verbose", "--data-dir", data_.string(),
                                         "--no-devserver"};
        for (const std::string& set : sets) {
            args.push_back("--set");
            args.push_back(set);
        }
        args.push_back(script_.string());
        const std::string output = (data_ / ("run" + std::to_string(runs_++) + ".txt")).string();
        int pipe_fds[2] = {-1, -1};
        if (watch && ::pipe(pipe_fds) != 0) return -1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int fd = watch ? pipe_fds[1] : ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                ::dup2(fd, 1);
                ::dup2(fd, 2);
            }
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        if (watch) {
            ::close(pipe_fds[1]);
            *watch = pipe_fds[0];
        }
        return pid;
    }

    // Reads the game's output until a line contains `text`; false when the output ends first.
    static bool ReadUntil(int fd, const std::string& text) {
        std::string pending;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) return false;
            pending.append(buffer, std::size_t(n));
            if (pending.find(text) != std::string::npos) return true;
            if (pending.size() > text.size()) pending.erase(0, pending.size() - text.size());
        }
    }

    // Waits (in real time: the other process runs on its own) until `ready` or the time is up.
    static bool WaitFor(const std::function<bool()>& ready, double seconds = 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!ready()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static int ExitCode(pid_t pid) {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    static void Kill(pid_t pid) {
        ::kill(pid, SIGKILL);
        EXPECT_EQ(ExitCode(pid), 128 + SIGKILL);
    }

    std::vector<std::string> Remote() {
        return {"SHEET_BASE_URL=" + server_.BaseUrl(), "SHEET_TIMEOUT_SECONDS=60"};
    }

    void ExpectCompleteTablesOnce() {
        const auto db = data_ / "varnelo.db";
        EXPECT_EQ(test::SqliteCount(db, "SaveDataSource"), test::SheetDataLines("SAVEDATA"));
        EXPECT_EQ(test::SqliteCount(db, "ObjectDataSource"), test::SheetDataLines("OBJECTDATA"));
        EXPECT_EQ(test::SqliteCount(db, "ProgressDataSource"), test::SheetDataLines("PROGRESS"));
        EXPECT_EQ(test::Sqlite(db, "SELECT COUNT(DISTINCT name) = COUNT(*) FROM ObjectDataSource;"), "1");
        EXPECT_EQ(test::Sqlite(db, "SELECT MIN(id) || '-' || MAX(id) FROM ProgressDataSource;"),
                  "1-" + std::to_string(test::SheetDataLines("PROGRESS")));
        EXPECT_EQ(SettingsStore::Open(data_ / "settings.json").GetString("CREATETABLE"), "YES");
    }

    // Starts again until the game reaches ServerCheck, and once more to see it skip the seeding.
    void RestartAndCheck() {
        ASSERT_EQ(ExitCode(Spawn(Remote())), 0)
            << test::ReadWholeFile(data_ / ("run" + std::to_string(runs_ - 1) + ".txt"));
        ExpectCompleteTablesOnce();
        server_.ClearRequests();
        ASSERT_EQ(ExitCode(Spawn(Remote())), 0);
        EXPECT_TRUE(server_.Requests().empty()) << "a later start seeds nothing";
        ExpectCompleteTablesOnce();
    }

    void Hold(const std::string& sheet) {
        std::lock_guard lock(mutex_);
        hold_ = sheet;
        held_.clear();
        released_.notify_all();
    }
    std::string Held() {
        std::lock_guard lock(mutex_);
        return held_;
    }

    DevServer server_{{VN_CONTENT_DIR}};
    std::mutex mutex_;
    std::condition_variable released_;
    std::string hold_;  // the sheet whose answer waits
    std::string held_;  // set once a request for it has arrived
    std::filesystem::path data_;
    std::filesystem::path script_;
    int runs_ = 0;
};

// Killed while a sheet is being downloaded: the sheets before it are in the open transaction.
TEST_F(InterruptedFirstStartTest, KilledWhileASheetDownloadsThenStartedAgain) {
    for (const char* sheet : {"SAVEDATA", "OBJECTDATA", "PROGRESS"}) {
        SCOPED_TRACE(std::string("killed while downloading ") + sheet);
        std::filesystem::remove(data_ / "varnelo.db");
        std::filesystem::remove(data_ / "settings.json");
        Hold(sheet);
        const pid_t pid =
            Spawn({"SHEET_BASE_URL=" + server_.BaseUrl() + "/gate", "SHEET_TIMEOUT_SECONDS=60"});
        ASSERT_TRUE(WaitFor([&] { return Held() == sheet; }));
        Kill(pid);
        Hold("");
        RestartAndCheck();
    }
}

// Killed at moments of a local seed, each told by the game's own log line; the seed runs within
// one frame, so some of these land inside its transaction and some just after it.
TEST_F(InterruptedFirstStartTest, KilledAtMomentsOfALocalSeedThenStartedAgain) {
    for (const char* moment :
         {"scene loaded: Boot", "SaveDataSource Table 作成", "ObjectDataSource Table 作成",
          "ProgressDataSource Table 作成", "SyokaiSave", "isSavedatasource インサート終了"}) {
        SCOPED_TRACE(std::string("killed at ") + moment);
        std::filesystem::remove(data_ / "varnelo.db");
        std::filesystem::remove(data_ / "settings.json");
        int output = -1;
        const pid_t pid = Spawn({"SetupLoadType=Local"}, &output);
        ASSERT_GT(pid, 0);
        const bool seen = ReadUntil(output, moment);
        ::kill(pid, SIGKILL);
        ::close(output);
        ExitCode(pid);
        ASSERT_TRUE(seen);
        RestartAndCheck();
    }
}

}  // namespace
}  // namespace vn
