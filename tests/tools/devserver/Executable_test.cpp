/*
 * Runs the devserver program as a child process and checks what its caller sees: the address line
 * on stdout, an answer over HTTP and the exit status. DevServerProcess spawns the child with
 * stdout on a pipe; a test reads the first line, may send a signal, then collects the status with
 * Wait. The destructor kills and reaps a child not yet waited for, so a failed assertion leaves no
 * process behind.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace vn {
namespace {

// The devserver executable as the play command runs it: stdout on a pipe, stopped by a signal.
class DevServerProcess {
  public:
    explicit DevServerProcess(std::vector<std::string> args) {
        args.insert(args.begin(), VN_DEVSERVER_EXE);
        std::vector<char*> argv;
        // These pointers lead into args, so args must not change before the spawn.
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // While the parent holds a write end, the pipe never reports end of file, and FirstLine
        // would sit out its timeout after the child has exited.
        close(pipe_fds[1]);
        out_ = pipe_fds[0];
    }
    ~DevServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0) close(out_);
    }

    // Also false once Wait has reaped the child.
    bool Started() const { return pid_ > 0; }

    // The first line it prints, "" when it closes stdout or stays silent for ten seconds.
    std::string FirstLine() {
        std::string line;
        char c = 0;
        // The ten seconds start anew for each byte, and reading singly leaves whatever follows the
        // newline in the pipe.
        pollfd readable{out_, POLLIN, 0};
        while (poll(&readable, 1, 10000) == 1 && read(out_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    // Call only between a successful start and Wait, while pid_ names the child.
    void Signal(int number) { kill(pid_, number); }

    // The exit status, -1 when it did not exit normally.
    int Wait() {
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return -1;
        // The system may reuse the number of a reaped process, so it is forgotten here and the
        // destructor cannot kill a stranger.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
};

TEST(DevServerExecutable, AnnouncesItsAddressServesAndStopsOnSigterm) {
    // Port 0 asks for a free port, so the real number has to be read from the announced line.
    DevServerProcess process({"--port", "0", "--content", VN_TEST_DATA_DIR});
    ASSERT_TRUE(process.Started());
    const std::string line = process.FirstLine();
    std::smatch match;
    ASSERT_TRUE(
        std::regex_match(line, match, std::regex(R"(devserver listening on http://127\.0\.0\.1:(\d+))")))
        << line;

    httplib::Client client("127.0.0.1", std::stoi(match[1].str()));
    auto result = client.Get("/spreadsheets/d/key/gviz/tq?tqx=out:csv&sheet=HINT");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);

    process.Signal(SIGTERM);
    // Death by the signal itself would give -1; 0 shows that the program caught SIGTERM and exited
    // in order.
    EXPECT_EQ(process.Wait(), 0);
}

TEST(DevServerExecutable, RejectsBadArguments) {
    const struct {
        std::vector<std::string> args;
        // Arguments that cannot be understood end with 2, a content folder that does not exist
        // with 1.
        int exit_code;
    } cases[] = {
        {{"--port", "http"}, 2},
        {{"--port", "70000"}, 2},
        {{"--port"}, 2},
        {{"--verbose"}, 2},
        {{"--content", VN_TEST_DATA_DIR "/no-such-folder"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args.back() : ""));
        DevServerProcess process(c.args);
        ASSERT_TRUE(process.Started());
        // Empty because the child exits without announcing an address, which closes the pipe.
        EXPECT_EQ(process.FirstLine(), "");
        EXPECT_EQ(process.Wait(), c.exit_code);
    }
}

}  // namespace
}  // namespace vn
