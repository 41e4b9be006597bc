#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "platform/task/TaskClock.h"

namespace vn {

class TaskSignal;

// Which clock a timed helper counts on: scaled game time or real time.
enum class TaskTime { Scaled, Real };

// What a suspended task waits for. Made by the functions below and used as `co_await WaitSeconds(1)`.
// Time waits and NextFrame registered in frame F are due no earlier than frame F+1, so even a zero
// wait yields a frame; conditions and pollables go on at once when already true.
struct TaskWait {
    enum class Kind { None, Seconds, Realtime, Frame, Until, Poll, Child };

    Kind kind = Kind::None;
    double seconds = 0;
    std::int64_t frame = 0;  // the frame it was registered in
    double deadline = 0;     // scaled or real time, by kind
    std::function<bool()> check;
    const std::type_info* polled = nullptr;
    TaskSignal* signal = nullptr;  // raising it resumes the waiting task at once, besides the Tick's check

    // Fixes where a time wait ends, counting from `clock` (the frame it is registered in).
    void Arm(const TaskClock& clock);
    // The condition and pollable checks may throw; the scheduler catches that.
    bool IsDue(const TaskClock& clock) const;
    std::string Describe(const TaskClock& clock) const;
};

// Scaled time: with a time scale of 0 it never ends.
TaskWait WaitSeconds(double seconds);
// Real time, unaffected by the time scale (pause menus, ad timeouts).
TaskWait WaitRealtime(double seconds);
TaskWait NextFrame();
// Checked at once and then on every Tick until it returns true.
TaskWait WaitUntil(std::function<bool()> condition);
// WaitSeconds or WaitRealtime, by `time`.
TaskWait WaitTime(double seconds, TaskTime time);

}  // namespace vn
