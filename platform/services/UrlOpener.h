#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

extern char** environ;

namespace vn {

// The system's URL opener. Every URL asked for is recorded (the headless player and tests read the
// record). Only a process that has named a browser program opens links: the window app names the
// desktop's opener; headless runs and tests name none and only record. Only web (http, https) and
// mail ("mailto:", a draft in the mail program) links are opened, handed to the program as one
// argument with no shell in between.
class UrlOpener {
  public:
    static constexpr const char* kSystemBrowser = "xdg-open";

    // The program (looked up on PATH) that opens links from now on; empty: record only.
    static void UseBrowser(std::string program) { Get().browser = std::move(program); }

    // False when the URL is no web or mail link or the browser could not be started; it is recorded
    // anyway.
    static bool Open(const std::string& url) {
        State& s = Get();
        s.opened.push_back(url);
        Reap(s, WNOHANG);
        if (!IsOpenable(url)) {
            Log::Warn("UrlOpener: \"" + url + "\" is no web or mail link; not opened");
            return false;
        }
        if (s.browser.empty()) {
            Log::Info("UrlOpener: " + url);
            return true;
        }
        std::string program = s.browser;
        std::string argument = url;
        char* argv[] = {program.data(), argument.data(), nullptr};
        // The opener's own chatter stays off the game's terminal; how it ended is logged when reaped.
        posix_spawn_file_actions_t quiet;
        ::posix_spawn_file_actions_init(&quiet);
        ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int error = ::posix_spawnp(&pid, program.c_str(), &quiet, nullptr, argv, environ);
        ::posix_spawn_file_actions_destroy(&quiet);
        if (error != 0) {
            Log::Warn("UrlOpener: " + s.browser + " could not start: " + std::strerror(error));
            return false;
        }
        Log::Info("UrlOpener: " + url + " handed to " + s.browser);
        s.children.push_back({pid, s.browser});
        return true;
    }

    // Waits until every browser program started so far has exited (an opener hands the link on
    // and exits at once).
    static void WaitForBrowsers() { Reap(Get(), 0); }

    static const std::vector<std::string>& Opened() { return Get().opened; }
    static void ClearRecord() { Get().opened.clear(); }

    static bool IsOpenable(const std::string& url) {
        return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    }

  private:
    struct Child {
        pid_t pid;
        std::string program;
    };
    struct State {
        std::string browser;
        std::vector<std::string> opened;
        std::vector<Child> children;
    };

    static State& Get() {
        static State state;
        return state;
    }

    // Collects the exited openers, with a warning for one that failed; with `options` 0 it waits for each.
    static void Reap(State& s, int options) {
        std::vector<Child> running;
        for (Child& child : s.children) {
            int status = 0;
            pid_t done = 0;
            do done = ::waitpid(child.pid, &status, options);
            while (done < 0 && errno == EINTR);
            if (done == 0) {
                running.push_back(std::move(child));
            } else if (done > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
                Log::Warn("UrlOpener: " + child.program + " could not open the link (status " +
                          std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
            }
        }
        s.children = std::move(running);
    }
};

}  // namespace vn
