/*
 * Sends each log line to stderr, an optional file and the registered listeners, and can be called
 * from several threads. All settings sit in one LogState, and the Log functions here lock its
 * mutex before touching it. Write does its output under the lock but calls the listeners after
 * releasing it.
 */
#include "platform/core/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace vn {

namespace {
struct LogState {
    std::mutex mutex;  // the simulated services log from their worker threads
    std::FILE* file = nullptr;
    bool to_stderr = true;
    Log::Level stderr_least = Log::Level::Info;
    Log::Level file_least = Log::Level::Info;
    int next_id = 1;
    std::map<int, Log::Listener> listeners;
    std::chrono::steady_clock::time_point last_flush{};
};
// Built on first use, so logging already works while other static objects are being initialised.
LogState& State() {
    static LogState s;
    return s;
}
constexpr auto kFlushInterval = std::chrono::seconds(1);

void FlushAtExit() { Log::Flush(); }

const char* Tag(Log::Level level) {
    switch (level) {
        case Log::Level::Debug:
            return "D";
        case Log::Level::Info:
            return "I";
        case Log::Level::Warn:
            return "W";
        case Log::Level::Error:
            return "E";
    }
    return "?";
}
}  // namespace

void Log::Write(Level level, std::string_view line) {
    auto& s = State();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        // A string_view need not end in a null character, so the length is passed explicitly.
        if (s.to_stderr && level >= s.stderr_least) std::fprintf(stderr, "[%s] %.*s\n", Tag(level), int(line.size()), line.data());
        if (s.file && level >= s.file_least) {
            std::fprintf(s.file, "[%s] %.*s\n", Tag(level), int(line.size()), line.data());
            // Info lines are written in batches; a warning or an error reaches the disk at once, with
            // whatever led up to it.
            auto now = std::chrono::steady_clock::now();
            if (level >= Level::Warn || now - s.last_flush >= kFlushInterval) {
                std::fflush(s.file);
                s.last_flush = now;
            }
        }
        // Copied so the listeners run without the lock; the mutex is not recursive, and a listener
        // that added or removed listeners would otherwise deadlock. One removed meanwhile may
        // still receive this line.
        listeners = s.listeners;
    }
    for (auto& [id, fn] : listeners) fn(level, line);
}

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so a failed open leaves no log file at all.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file) return false;
    // The static initialiser registers the handler once, however often files are opened. The state
    // was built earlier, so at exit the handler runs before it is destroyed.
    static const bool registered = std::atexit(FlushAtExit) == 0;
    (void)registered;
    s.last_flush = std::chrono::steady_clock::now();
    return true;
}

void Log::Flush() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fflush(s.file);
}

void Log::SetStderr(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.to_stderr = on;
}

void Log::SetStderrLevel(Level least) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderr_least = least;
}

void Log::SetFileLevel(Level least) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file_least = least;
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.next_id++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

}  // namespace vn
