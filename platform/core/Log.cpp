#include "platform/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace vn {

namespace {
struct LogState {
    std::mutex mutex;  // the simulated services log from their worker threads
    std::FILE* file = nullptr;
    bool to_stderr = true;
    Log::Level stderr_least = Log::Level::Info;
    int next_id = 1;
    std::map<int, Log::Listener> listeners;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Tag(Log::Level level) {
    switch (level) {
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
        if (s.to_stderr && level >= s.stderr_least) std::fprintf(stderr, "[%s] %.*s\n", Tag(level), int(line.size()), line.data());
        if (s.file) {
            std::fprintf(s.file, "[%s] %.*s\n", Tag(level), int(line.size()), line.data());
            std::fflush(s.file);
        }
        listeners = s.listeners;
    }
    for (auto& [id, fn] : listeners) fn(level, line);
}

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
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
