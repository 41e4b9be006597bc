#pragma once
#include <memory>
#include <tuple>

#include "platform/task/TaskJoin.h"

namespace vn {

namespace detail {
template <class... Ts>
TaskOf<std::tuple<TaskResult<Ts>...>> JoinAll(TaskOf<Ts>... tasks) {
    auto join = std::make_shared<detail::Join<Ts...>>(sizeof...(Ts));
    TaskOwner joined;
    detail::StartJoined(joined, join, "WhenAll", std::index_sequence_for<Ts...>{}, std::move(tasks)...);
    co_await WaitFor(join->signal);
    if (join->error) std::rethrow_exception(join->error);
    co_return std::apply(
        [](auto&... results) { return std::tuple<TaskResult<Ts>...>(std::move(*results)...); },
        join->results);
}
}  // namespace detail

// Runs the tasks side by side and goes on, in the frame the last one ends, with all their results in
// order. A value task that throws stops the others and the exception goes on to the awaiting task.
template <class... Ts>
TaskOf<std::tuple<TaskResult<Ts>...>> WhenAll(TaskOf<Ts>... tasks) {
    return detail::JoinAll(std::move(tasks)...).Named("WhenAll");
}

}  // namespace vn
