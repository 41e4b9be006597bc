#pragma once
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/task/Task.h"
#include "platform/task/TaskOwner.h"
#include "platform/task/TaskSignal.h"

namespace vn {

// What a joined task gives: its value, or an empty mark for a task without one.
template <class T>
using TaskResult = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

namespace detail {

// Runs the joined tasks side by side, each as a chain of its own owned by the joining frame, so
// destroying the joining task destroys them unresumed. The last one needed raises the signal and the
// joining task goes on in that same frame.
template <class... Ts>
struct Join {
    explicit Join(std::size_t count) : needed(count) {}

    void Arrive(std::size_t index) {
        if (!first) first = index;
        if (++arrived == needed || error) signal.Raise();
    }

    std::tuple<std::optional<TaskResult<Ts>>...> results;
    std::optional<std::size_t> first;
    std::exception_ptr error;
    std::size_t arrived = 0;
    std::size_t needed;
    TaskSignal signal;
};

template <std::size_t I, class J, class T>
Task JoinChild(std::shared_ptr<J> join, TaskOf<T> task) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            std::get<I>(join->results).emplace();
        } else {
            std::get<I>(join->results).emplace(co_await std::move(task));
        }
    } catch (...) {
        join->error = std::current_exception();
    }
    // The joining task may run to its end in here and stop this one: nothing of this frame is used after.
    join->Arrive(I);
}

template <class J, class... Ts, std::size_t... I>
void StartJoined(TaskOwner& owner, const std::shared_ptr<J>& join, const char* what,
                 std::index_sequence<I...>, TaskOf<Ts>... tasks) {
    (owner.Start(JoinChild<I>(join, std::move(tasks)), std::string(what) + "[" + std::to_string(I) + "]"),
     ...);
}

}  // namespace detail

}  // namespace vn
