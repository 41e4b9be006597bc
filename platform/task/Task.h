#pragma once
#include <coroutine>
#include <string>
#include <utility>

#include "platform/task/Pollable.h"
#include "platform/task/TaskOwner.h"
#include "platform/task/TaskWait.h"

namespace vn {

namespace detail {
class TaskPromise;
struct TaskAwaiter;
struct TaskRecord;
}  // namespace detail

// A frame-stepped sequence: the return type of every coroutine the game runs across frames.
// Calling a task function only builds its frame, suspended, so a fade can be handed to another task
// and awaited there. It runs once a TaskOwner starts it or another task awaits it, and then at once up
// to its first wait. `co_await task` takes the task over, as `co_await std::move(task)` does, so the
// awaiting chain owns it. Destroying a Task that still holds its frame destroys it without resuming it.
class Task {
  public:
    using promise_type = detail::TaskPromise;

    Task() = default;
    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    explicit operator bool() const { return static_cast<bool>(frame_); }

    // The debug name shown by DebugDump and in error lines; a name given to Start wins over it.
    Task& Named(std::string name) &;
    Task Named(std::string name) &&;

  private:
    friend class detail::TaskPromise;
    friend struct detail::TaskAwaiter;
    friend class TaskOwner;

    explicit Task(std::coroutine_handle<detail::TaskPromise> frame) : frame_(frame) {}
    std::coroutine_handle<detail::TaskPromise> Release() { return std::exchange(frame_, {}); }

    std::coroutine_handle<detail::TaskPromise> frame_;
};

namespace detail {

// `co_await task` and `co_await std::move(task)` both hand the child over to the awaiting frame, so the
// root's chain owns every frame in it. The child runs at once; its end resumes the parent in the same
// frame.
struct TaskAwaiter {
    Task child;

    bool await_ready() const noexcept { return !child.frame_ || child.frame_.done(); }
    // Runs the child here; false when it already ended, so a loop over instant children keeps a flat stack.
    bool await_suspend(std::coroutine_handle<TaskPromise> parent) noexcept;
    void await_resume() const noexcept {}
};

// Stores the wait in the suspending frame's promise, where the scheduler looks for it.
struct WaitAwaiter {
    TaskWait wait;

    bool await_ready();
    void await_suspend(std::coroutine_handle<TaskPromise> frame);
    void await_resume() const noexcept {}
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> frame) noexcept;
    void await_resume() const noexcept {}
};

class TaskPromise {
  public:
    Task get_return_object() noexcept {
        return Task(std::coroutine_handle<TaskPromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // Logs the exception with the task's name; it ends this task only (a parent goes on).
    void unhandled_exception();

    // Only these can suspend a task, so nothing but the scheduler or a parent's end ever resumes one.
    TaskAwaiter await_transform(Task&& child) noexcept { return {std::move(child)}; }
    TaskAwaiter await_transform(Task& child) noexcept { return {std::move(child)}; }
    WaitAwaiter await_transform(TaskWait next) noexcept { return {std::move(next)}; }
    template <Pollable P>
    WaitAwaiter await_transform(const P& pollable) {
        return {WaitFor(pollable)};
    }

    std::string name;
    TaskRecord* record = nullptr;  // the chain's record; it owns the root frame, so it outlives this one
    std::coroutine_handle<TaskPromise> parent;
    bool in_first_run = false;  // the parent's await_suspend is still on the stack and goes on by itself
    TaskWait wait;
};

}  // namespace detail

}  // namespace vn
