#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vn {

// Free-text log lines to stderr and, once opened, a log file in the data folder.
// Listeners see every line (the headless player's `log "..."` expectation reads them).
class Log {
  public:
    // Debug lines (bulky dumps) reach the listeners always, the file and the terminal only when asked.
    enum class Level { Debug, Info, Warn, Error };

    static void Debug(std::string_view line) { Write(Level::Debug, line); }
    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warn(std::string_view line) { Write(Level::Warn, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    // Appends to this file from now on; an empty path closes it. Returns false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    // Writes out the batched lines now (also done at exit, and by every warning or error).
    static void Flush();
    static void SetStderr(bool on);
    // Lines below this level go to the file and the listeners only (a quiet terminal).
    static void SetStderrLevel(Level least);
    // Lines below this level are left out of the file (Info unless asked for more).
    static void SetFileLevel(Level least);

    using Listener = std::function<void(Level, std::string_view)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace vn
