#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/task/Task.h"
#include "platform/task/TaskScheduler.h"

namespace vn::test {

// Sets a flag when the frame holding it is destroyed. Movable so it can be a task's parameter, which
// lives in the frame from the call on; only the last holder sets the flag.
struct Guard {
    bool* destroyed;
    explicit Guard(bool* flag) : destroyed(flag) {}
    Guard(Guard&& other) noexcept : destroyed(std::exchange(other.destroyed, nullptr)) {}
    Guard& operator=(Guard&&) = delete;
    ~Guard() {
        if (destroyed) *destroyed = true;
    }
};

// An own scheduler on a virtual 60 fps clock that counts integer ticks, as the headless player does,
// plus the owner the tests start their tasks on and the error lines logged meanwhile.
class TaskTest : public ::testing::Test {
  protected:
    static constexpr double kStep = 1.0 / 60;

    void SetUp() override {
        TaskScheduler::SetCurrent(&scheduler);
        listener = Log::AddListener([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::RemoveListener(listener);
        TaskScheduler::SetCurrent(nullptr);
    }

    // The next frame's clock, as the engine's clock advances at the start of a frame.
    TaskClock Advance() {
        ++frame;
        real_ticks += 1;
        scaled_ticks += time_scale;
        return {frame, scaled_ticks * kStep, real_ticks * kStep};
    }
    void Step() { scheduler.Tick(Advance()); }
    void StepTo(std::int64_t last) {
        while (frame < last) Step();
    }

    std::int64_t frame = 0;
    double time_scale = 1;
    double real_ticks = 0;
    double scaled_ticks = 0;
    std::vector<std::string> errors;
    int listener = 0;

    TaskScheduler scheduler;
    TaskOwner owner;  // after the scheduler, so it goes first
};

inline std::int64_t Now() {
    return TaskScheduler::Current()->Clock().frame;
}

// Appends "what@frame" so a test can read what ran in which Tick.
inline void Mark(std::vector<std::string>* trace, const std::string& what) {
    trace->push_back(what + "@" + std::to_string(TaskScheduler::Current()->Clock().frame));
}

}  // namespace vn::test
