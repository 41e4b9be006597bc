#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/task/Pollable.h"
#include "platform/task/TaskJoin.h"
#include "platform/task/TaskWait.h"

namespace vn {

enum class WaitResult { Done, TimedOut };

// Waits until `done` holds or `seconds` have passed, whichever comes first. The condition is asked
// first, so a condition already true, or true in the frame the time is up, counts as done. The time is
// up in the frame a WaitSeconds (or WaitRealtime) of as long would end.
TaskOf<WaitResult> WaitAtMost(double seconds, std::function<bool()> done, TaskTime time = TaskTime::Scaled);

// The pollable must outlive the wait, as with `co_await pollable`.
template <Pollable P>
TaskOf<WaitResult> WaitAtMost(double seconds, const P& pollable, TaskTime time = TaskTime::Scaled) {
    return WaitAtMost(
        seconds, std::function<bool()>([&pollable] { return static_cast<bool>(pollable.IsDone()); }), time);
}
template <Pollable P>
TaskOf<WaitResult> WaitAtMost(double seconds, const P&& pollable, TaskTime time = TaskTime::Scaled) = delete;

namespace detail {
bool TimeIsUp(const TaskWait& timer);
TaskWait ArmedTimer(double seconds, TaskTime time);

template <class T>
TaskOf<std::optional<TaskResult<T>>> RunAtMost(double seconds, TaskOf<T> task, TaskTime time) {
    auto join = std::make_shared<detail::Join<T>>(1);
    const TaskWait timer = detail::ArmedTimer(seconds, time);
    TaskOwner joined;
    detail::StartJoined(joined, join, "WaitAtMost", std::index_sequence_for<T>{}, std::move(task));
    TaskWait wait = WaitUntil([&] { return join->signal.Raised() || detail::TimeIsUp(timer); });
    wait.signal = &join->signal;
    co_await std::move(wait);
    if (join->error) std::rethrow_exception(join->error);
    if (!join->signal.Raised()) co_return std::nullopt;
    co_return std::move(std::get<0>(join->results));
}
}  // namespace detail

// Runs the task for at most `seconds`: its result, or nothing when the time ran out first (the task is
// then destroyed unfinished). It ends in the frame the task ends, as `co_await task` would.
template <class T>
TaskOf<std::optional<TaskResult<T>>> WaitAtMost(double seconds, TaskOf<T> task,
                                                TaskTime time = TaskTime::Scaled) {
    return detail::RunAtMost(seconds, std::move(task), time).Named("WaitAtMost");
}

}  // namespace vn
