#include "platform/task/Task.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/task/TaskRecord.h"

namespace vn {

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (frame_) frame_.destroy();
        frame_ = std::exchange(other.frame_, {});
    }
    return *this;
}

Task::~Task() {
    if (frame_) frame_.destroy();
}

Task& Task::Named(std::string name) & {
    if (frame_) frame_.promise().name = std::move(name);
    return *this;
}

Task Task::Named(std::string name) && {
    if (frame_) frame_.promise().name = std::move(name);
    return std::move(*this);
}

namespace detail {

bool TaskAwaiter::await_suspend(std::coroutine_handle<TaskPromise> parent) noexcept {
    auto frame = child.frame_;
    TaskPromise& promise = frame.promise();
    promise.parent = parent;
    promise.record = parent.promise().record;
    promise.record->leaf = frame;
    parent.promise().wait = TaskWait{.kind = TaskWait::Kind::Child};
    promise.in_first_run = true;
    frame.resume();
    promise.in_first_run = false;
    if (!frame.done()) return true;
    promise.record->leaf = parent;
    parent.promise().wait = {};
    return false;
}

bool WaitAwaiter::await_ready() {
    if (wait.kind != TaskWait::Kind::Until && wait.kind != TaskWait::Kind::Poll) return false;
    return !wait.check || wait.check();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<TaskPromise> frame) {
    TaskPromise& promise = frame.promise();
    const TaskClock& clock = promise.record->Clock();
    wait.frame = clock.frame;
    if (wait.kind == TaskWait::Kind::Seconds) wait.deadline = clock.time + wait.seconds;
    if (wait.kind == TaskWait::Kind::Realtime) wait.deadline = clock.realtime + wait.seconds;
    promise.wait = std::move(wait);
}

std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<TaskPromise> frame) noexcept {
    TaskPromise& promise = frame.promise();
    if (!promise.parent || promise.in_first_run) return std::noop_coroutine();
    promise.record->leaf = promise.parent;
    promise.parent.promise().wait = {};
    return promise.parent;
}

void TaskPromise::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("task '" + ChainName(*this) + "' ended by an exception: " + what);
}

}  // namespace detail

}  // namespace vn
