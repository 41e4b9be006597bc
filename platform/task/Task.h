#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/task/Pollable.h"
#include "platform/task/TaskOwner.h"
#include "platform/task/TaskWait.h"

namespace vn {

namespace detail {
class TaskPromiseBase;
template <class T>
class TaskPromise;
template <class T>
struct TaskAwaiter;
struct TaskRecord;
}  // namespace detail

// A frame-stepped sequence: the return type of every coroutine the game runs across frames. `TaskOf<T>`
// ends with a value, which `co_await` gives the awaiting task; `Task` ends with none.
// Calling a task function only builds its frame, suspended, so a fade can be handed to another task
// and awaited there. It runs once a TaskOwner starts it or another task awaits it, and then at once up
// to its first wait. `co_await task` takes the task over, as `co_await std::move(task)` does, so the
// awaiting chain owns it. Destroying a task that still holds its frame destroys it without resuming it.
template <class T>
class TaskOf {
    static_assert(!std::is_reference_v<T>, "a task gives its value by value");

  public:
    using promise_type = detail::TaskPromise<T>;

    TaskOf() = default;
    TaskOf(TaskOf&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    TaskOf& operator=(TaskOf&& other) noexcept {
        if (this != &other) {
            if (frame_) frame_.destroy();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    TaskOf(const TaskOf&) = delete;
    TaskOf& operator=(const TaskOf&) = delete;
    ~TaskOf() {
        if (frame_) frame_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame_); }

    // The debug name shown by DebugDump and in error lines; a name given to Start wins over it.
    TaskOf& Named(std::string name) & {
        if (frame_) frame_.promise().name = std::move(name);
        return *this;
    }
    TaskOf Named(std::string name) && {
        if (frame_) frame_.promise().name = std::move(name);
        return std::move(*this);
    }

  private:
    friend class detail::TaskPromise<T>;
    friend struct detail::TaskAwaiter<T>;
    friend class TaskOwner;

    explicit TaskOf(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(frame_, {}); }

    std::coroutine_handle<promise_type> frame_;
};

using Task = TaskOf<void>;

namespace detail {

// Runs the child in the parent's chain; false when it already ended, so a loop over instant children
// keeps a flat stack.
bool StartChild(TaskPromiseBase& child, TaskPromiseBase& parent) noexcept;

// `co_await task` and `co_await std::move(task)` both hand the child over to the awaiting frame, so the
// root's chain owns every frame in it. The child runs at once; its end resumes the parent in the same
// frame.
template <class T>
struct TaskAwaiter {
    TaskOf<T> child;

    bool await_ready() const noexcept { return !child.frame_ || child.frame_.done(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) noexcept {
        return StartChild(child.frame_.promise(), parent.promise());
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>) {
            if (!child.frame_) throw std::logic_error("an empty task was awaited for its value");
            return child.frame_.promise().TakeValue();
        }
    }
};

// Stores the wait in the suspending frame's promise, where the scheduler looks for it.
struct WaitAwaiter {
    TaskWait wait;

    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        Suspend(frame.promise());
    }
    void await_resume() const noexcept {}
    void Suspend(TaskPromiseBase& frame);
};

// Where the frame's end goes: the parent, unless the parent's StartChild is still on the stack.
std::coroutine_handle<> EndOf(TaskPromiseBase& frame) noexcept;

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
        return EndOf(frame.promise());
    }
    void await_resume() const noexcept {}
};

// What the scheduler, records and parents know of a frame, whatever its value type.
class TaskPromiseBase {
  public:
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }

    // Only these can suspend a task, so nothing but the scheduler or a parent's end ever resumes one.
    template <class U>
    TaskAwaiter<U> await_transform(TaskOf<U>&& child) noexcept {
        return {std::move(child)};
    }
    template <class U>
    TaskAwaiter<U> await_transform(TaskOf<U>& child) noexcept {
        return {std::move(child)};
    }
    WaitAwaiter await_transform(TaskWait next) noexcept { return {std::move(next)}; }
    template <Pollable P>
    WaitAwaiter await_transform(const P& pollable) {
        return {WaitFor(pollable)};
    }

    std::coroutine_handle<> handle;  // this frame
    std::string name;
    TaskRecord* record = nullptr;  // the chain's record; it owns the root frame, so it outlives this one
    TaskPromiseBase* parent = nullptr;
    bool in_first_run = false;  // the parent's StartChild is still on the stack and goes on by itself
    TaskWait wait;

  protected:
    TaskPromiseBase() = default;
    // Logs the exception with the task's name; it ends this task only (a parent goes on).
    void LogException();
};

template <class T>
class TaskPromise : public TaskPromiseBase {
  public:
    TaskOf<T> get_return_object() noexcept {
        auto frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
        handle = frame;
        return TaskOf<T>(frame);
    }
    template <class U>
    requires std::convertible_to<U&&, T>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
    // A task that throws has no value to give: the exception goes on to the task that awaits it.
    void unhandled_exception() noexcept { error = std::current_exception(); }

    T TakeValue() {
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }

  private:
    std::optional<T> value;
    std::exception_ptr error;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
  public:
    TaskOf<void> get_return_object() noexcept {
        auto frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
        handle = frame;
        return TaskOf<void>(frame);
    }
    void return_void() const noexcept {}
    void unhandled_exception() { LogException(); }
};

}  // namespace detail

}  // namespace vn
