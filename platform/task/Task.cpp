/*
 * Hands control between the coroutine frames of one task chain. StartChild points the record's
 * leaf at the child and runs it to its first suspension; a child that ends later resumes its
 * parent through EndOf. WaitAwaiter arms a wait and stores it in the suspending frame's promise.
 */
#include "platform/task/Task.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/task/TaskRecord.h"
#include "platform/task/TaskSignal.h"

namespace vn::detail {

bool StartChild(TaskPromiseBase& child, TaskPromiseBase& parent) noexcept {
    child.parent = &parent;
    child.record = parent.record;
    child.record->leaf = &child;
    parent.wait = TaskWait{.kind = TaskWait::Kind::Child};
    child.in_first_run = true;
    child.handle.resume();
    child.in_first_run = false;
    if (!child.handle.done()) return true;
    child.record->leaf = &parent;
    parent.wait = {};
    return false;
}

bool WaitAwaiter::await_ready() {
    if (wait.kind != TaskWait::Kind::Until && wait.kind != TaskWait::Kind::Poll) return false;
    return !wait.check || wait.check();
}

void WaitAwaiter::Suspend(TaskPromiseBase& frame) {
    wait.Arm(frame.record->Clock());
    if (wait.signal) wait.signal->WaitedBy(frame);
    frame.wait = std::move(wait);
}

std::coroutine_handle<> EndOf(TaskPromiseBase& frame) noexcept {
    // During the first run StartChild is still on the stack and lets the parent go on by returning
    // false, so resuming it here too would run it twice.
    if (!frame.parent || frame.in_first_run) return std::noop_coroutine();
    frame.record->leaf = frame.parent;
    frame.parent->wait = {};
    return frame.parent->handle;
}

void TaskPromiseBase::LogException() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("task '" + ChainName(*this) + "' ended by an exception: " + what);
}

}  // namespace vn::detail
