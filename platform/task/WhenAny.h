#pragma once
#include <cstddef>
#include <memory>

#include "platform/task/TaskJoin.h"

namespace vn {

namespace detail {
template <class... Ts>
TaskOf<std::size_t> JoinAny(TaskOf<Ts>... tasks) {
    auto join = std::make_shared<detail::Join<Ts...>>(1);
    TaskOwner joined;
    detail::StartJoined(joined, join, "WhenAny", std::index_sequence_for<Ts...>{}, std::move(tasks)...);
    co_await WaitFor(join->signal);
    if (join->error) std::rethrow_exception(join->error);
    co_return *join->first;
}
}  // namespace detail

// Runs the tasks side by side until the first ends, in whose frame it goes on with that task's index
// (its position in the call); the others are destroyed unfinished. A value task that throws first
// sends its exception on to the awaiting task.
template <class... Ts>
requires(sizeof...(Ts) > 0) TaskOf<std::size_t> WhenAny(TaskOf<Ts>... tasks) {
    return detail::JoinAny(std::move(tasks)...).Named("WhenAny");
}

}  // namespace vn
