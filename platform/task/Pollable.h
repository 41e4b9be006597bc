#pragma once
#include <concepts>
#include <typeinfo>

#include "platform/task/TaskWait.h"

namespace vn {

// Anything a task can wait on by asking whether it is finished: HTTP requests, async scene loads.
template <class T>
concept Pollable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

// `co_await request` comes here. The wait keeps a reference to the object, not a copy, so the object
// must outlive the wait: keep it in the task (a local, or a shared_ptr the task holds), not in something
// that can be destroyed while the task is suspended. A temporary awaited directly
// (`co_await MakeRequest()`) lives to the end of the co_await, which is long enough.
template <Pollable P>
TaskWait WaitFor(const P& pollable) {
    TaskWait wait;
    wait.kind = TaskWait::Kind::Poll;
    wait.check = [&pollable] { return static_cast<bool>(pollable.IsDone()); };
    wait.polled = &typeid(P);
    return wait;
}

// A wait built from a temporary would refer to it after it is gone.
template <Pollable P>
TaskWait WaitFor(const P&&) = delete;

}  // namespace vn
