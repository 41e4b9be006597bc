/*
 * Builds the wait values a task can await and answers whether one is due. The factory functions
 * only record the kind and its arguments; Arm then notes the frame and turns a duration into a
 * deadline, so a time wait has to be armed before IsDue or Describe can be meaningful. Kinds with
 * a condition ignore the clock and call check instead.
 */
#include "platform/task/TaskWait.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/core/Log.h"

namespace vn {

namespace {

// The engine computes time as ticks * step, so a wait meant to end on a frame boundary can land a
// hair short of it.
constexpr double kTimeEpsilon = 1e-9;

// NaN fails the comparison as well and becomes 0, so it cannot produce a deadline that is never
// reached.
double NonNegative(double seconds) {
    return seconds > 0 ? seconds : 0;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence free as the deleter; if it fails, the
    // mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

}  // namespace

void TaskWait::Arm(const TaskClock& clock) {
    frame = clock.frame;
    if (kind == Kind::Seconds) deadline = clock.time + seconds;
    if (kind == Kind::Realtime) deadline = clock.realtime + seconds;
}

bool TaskWait::IsDue(const TaskClock& clock) const {
    switch (kind) {
        case Kind::Seconds:
            // Armed in frame 10 at time 2.0, WaitSeconds(0.5) has deadline 2.5, and a later
            // frame's clock reading 2.4999999999 already passes. WaitSeconds(0) has its deadline
            // reached at once, yet the frame test holds it until frame 11.
            return clock.frame > frame && clock.time + kTimeEpsilon >= deadline;
        case Kind::Realtime:
            return clock.frame > frame && clock.realtime + kTimeEpsilon >= deadline;
        case Kind::Frame:
            return clock.frame > frame;
        case Kind::Until:
        case Kind::Poll:
            // An empty check counts as due, so a wait without a condition cannot hang its task.
            return !check || check();
        case Kind::None:
        case Kind::Child:
            return false;
    }
    return false;
}

std::string TaskWait::Describe(const TaskClock& clock) const {
    std::ostringstream out;
    switch (kind) {
        case Kind::Seconds:
            out << "WaitSeconds(" << seconds << ") ends at time " << deadline << ", now " << clock.time;
            break;
        case Kind::Realtime:
            out << "WaitRealtime(" << seconds << ") ends at realtime " << deadline << ", now "
                << clock.realtime;
            break;
        case Kind::Frame:
            out << "NextFrame after frame " << frame;
            break;
        case Kind::Until:
            out << "WaitUntil, condition not met yet";
            break;
        case Kind::Poll:
            out << "pollable " << (polled ? TypeName(*polled) : "?") << ", not done yet";
            break;
        case Kind::Child:
            out << "a child task";
            break;
        case Kind::None:
            out << "not started";
            break;
    }
    return out.str();
}

TaskWait WaitSeconds(double seconds) {
    return TaskWait{.kind = TaskWait::Kind::Seconds, .seconds = NonNegative(seconds)};
}

TaskWait WaitRealtime(double seconds) {
    return TaskWait{.kind = TaskWait::Kind::Realtime, .seconds = NonNegative(seconds)};
}

TaskWait WaitTime(double seconds, TaskTime time) {
    return time == TaskTime::Real ? WaitRealtime(seconds) : WaitSeconds(seconds);
}

TaskWait NextFrame() {
    return TaskWait{.kind = TaskWait::Kind::Frame};
}

TaskWait WaitUntil(std::function<bool()> condition) {
    if (!condition) Log::Error("WaitUntil was given no condition; the task goes on at once");
    return TaskWait{.kind = TaskWait::Kind::Until, .check = std::move(condition)};
}

}  // namespace vn
