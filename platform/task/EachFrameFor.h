#pragma once
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/task/Task.h"
#include "platform/task/TaskWait.h"

namespace vn {

namespace detail {
TaskOf<bool> EachFrameFor(double seconds, std::function<bool(float)> step, TaskTime time);
}

// Calls `step(t)` at once with t = 0, then once a frame with the share of `seconds` gone by, up to a
// last call with exactly t = 1 in the frame a WaitSeconds (or WaitRealtime) of as long would end; the
// task ends in that frame. With no time (zero or less) there is one call, with 1, and no frame waited.
// A step that returns false ends it early; the task gives whether it ran to the end.
template <class Step>
requires std::invocable<Step&, float> TaskOf<bool> EachFrameFor(double seconds, Step step,
                                                                TaskTime time = TaskTime::Scaled) {
    using Result = std::invoke_result_t<Step&, float>;
    return detail::EachFrameFor(
               seconds,
               [step = std::move(step)](float t) mutable {
                   if constexpr (std::is_void_v<Result>) {
                       step(t);
                       return true;
                   } else {
                       return static_cast<bool>(step(t));
                   }
               },
               time)
        .Named("EachFrameFor");
}

}  // namespace vn
