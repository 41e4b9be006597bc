#pragma once
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Log.h"

extern char** environ;

namespace vn {

// The system's URL opener. Every URL asked for is recorded (the headless player and tests read the
// record); a desktop browser is asked only when the caller allows it, and then only for http(s)
// links, handed to xdg-open as one argument with no shell in between.
class UrlOpener {
  public:
    // False when the URL is no web link or the browser could not be started; it is recorded anyway.
    static bool Open(const std::string& url, bool use_system) {
        State& s = Get();
        s.opened.push_back(url);
        Reap(s);
        if (!IsWebLink(url)) {
            Log::Warn("UrlOpener: \"" + url + "\" is no http(s) link; not opened");
            return false;
        }
        if (!use_system) {
            Log::Info("UrlOpener: " + url);
            return true;
        }
        std::string program = "xdg-open";
        std::string argument = url;
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t pid = 0;
        const int error = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
        if (error != 0) {
            Log::Warn(std::string("UrlOpener: xdg-open could not start: ") + std::strerror(error));
            return false;
        }
        s.children.push_back(pid);
        return true;
    }

    static const std::vector<std::string>& Opened() { return Get().opened; }
    static void ClearRecord() { Get().opened.clear(); }

    static bool IsWebLink(const std::string& url) {
        return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    }

  private:
    struct State {
        std::vector<std::string> opened;
        std::vector<pid_t> children;
    };

    static State& Get() {
        static State state;
        return state;
    }

    // xdg-open hands the link on and exits at once; its entry is collected on the next call.
    static void Reap(State& s) {
        std::vector<pid_t> running;
        for (pid_t pid : s.children) {
            int status = 0;
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == 0 || (done < 0 && errno == EINTR)) running.push_back(pid);
        }
        s.children = std::move(running);
    }
};

}  // namespace vn
