/*
 * Drives a step function once a frame until a wait timer is due, then gives true, or false as soon
 * as a step declines.
 */
#include "platform/task/EachFrameFor.h"

#include <algorithm>

#include "platform/task/TaskScheduler.h"

namespace vn::detail {

namespace {
double Now(TaskTime time) {
    const TaskClock& clock = TaskScheduler::CurrentClock();
    return time == TaskTime::Real ? clock.realtime : clock.time;
}
}  // namespace

TaskOf<bool> EachFrameFor(double seconds, std::function<bool(float)> step, TaskTime time) {
    TaskWait timer = WaitTime(seconds, time);
    timer.Arm(TaskScheduler::CurrentClock());
    const double start = Now(time);
    for (;;) {
        const bool last = seconds <= 0 || timer.IsDue(TaskScheduler::CurrentClock());
        // Start 10, now 10.5 and 2 seconds give 0.25. A zero length is already last, so it is
        // never divided by.
        const float t = last ? 1.f : std::clamp(float((Now(time) - start) / seconds), 0.f, 1.f);
        if (!step(t)) co_return false;
        if (last) co_return true;
        co_await NextFrame();
    }
}

}  // namespace vn::detail
