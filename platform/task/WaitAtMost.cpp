/*
 * Puts a time limit on a condition by polling both in one WaitUntil; the timer is never awaited
 * itself, only asked whether it is due.
 */
#include "platform/task/WaitAtMost.h"

#include "platform/task/TaskScheduler.h"

namespace vn {

namespace detail {

TaskWait ArmedTimer(double seconds, TaskTime time) {
    TaskWait timer = WaitTime(seconds, time);
    timer.Arm(TaskScheduler::CurrentClock());
    return timer;
}

bool TimeIsUp(const TaskWait& timer) {
    return timer.IsDue(TaskScheduler::CurrentClock());
}

namespace {
TaskOf<WaitResult> UntilOrTimeout(double seconds, std::function<bool()> done, TaskTime time) {
    const TaskWait timer = detail::ArmedTimer(seconds, time);
    bool timed_out = false;
    // The captured references point into the coroutine frame, which stays alive while the task is
    // suspended. An empty done leaves only the timer, so the result is then TimedOut.
    co_await WaitUntil([&] {
        if (done && done()) return true;
        timed_out = detail::TimeIsUp(timer);
        return timed_out;
    });
    co_return timed_out ? WaitResult::TimedOut : WaitResult::Done;
}
}  // namespace

}  // namespace detail

TaskOf<WaitResult> WaitAtMost(double seconds, std::function<bool()> done, TaskTime time) {
    return detail::UntilOrTimeout(seconds, std::move(done), time).Named("WaitAtMost");
}

}  // namespace vn
