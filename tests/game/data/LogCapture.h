/*
 * Gathers log lines through a listener that is registered on construction and removed on
 * destruction, so a test can count or compare what was logged in between. The listener and the
 * reading methods take the same mutex, because a line may arrive while the test is reading.
 */
#pragma once
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace vn::test {

// Collects the log lines written while it lives (the devserver logs from its own threads).
class LogCapture {
  public:
    LogCapture() {
        id_ = Log::AddListener([this](Log::Level level, std::string_view line) {
            std::lock_guard lock(mutex_);
            // A string_view owns no text, so the line is copied to outlive the call.
            lines_.push_back({level, std::string(line)});
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    // The listener captures `this`, so a copy would receive no lines and would remove the
    // original's listener when destroyed.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines containing `part`, at `level` when given.
    int Count(std::string_view part) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
            return l.text.find(part) != std::string::npos;
        }));
    }
    int Count(Log::Level level, std::string_view part) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
            return l.level == level && l.text.find(part) != std::string::npos;
        }));
    }
    // Gives copies in order of arrival, without levels, so the caller holds nothing that the mutex
    // guards.
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& l : lines_) out.push_back(l.text);
        return out;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    struct Line {
        Log::Level level;
        std::string text;
    };
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int id_ = 0;
};

}  // namespace vn::test
