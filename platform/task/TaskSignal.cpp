/*
 * Resumes the one task registered on a signal straight from Raise; a later WaitedBy replaces the
 * earlier registration.
 */
#include "platform/task/TaskSignal.h"

#include "platform/task/Task.h"
#include "platform/task/TaskRecord.h"

namespace vn {

void TaskSignal::Raise() {
    raised_ = true;
    auto record = waiter_.lock();
    detail::TaskPromiseBase* frame = std::exchange(frame_, nullptr);
    waiter_.reset();
    // The registration may be stale by now, so frame is compared with the current leaf before it
    // is dereferenced.
    if (!record || !record->IsAlive() || record->running || record->leaf != frame) return;
    if (frame->wait.signal != this) return;
    frame->wait = {};
    detail::TaskRecord::Resume(std::move(record), frame);
}

void TaskSignal::WaitedBy(detail::TaskPromiseBase& frame) {
    waiter_ = frame.record->weak_from_this();
    frame_ = &frame;
}

TaskWait WaitFor(TaskSignal& signal) {
    TaskWait wait = WaitUntil([&signal] { return signal.Raised(); });
    wait.signal = &signal;
    return wait;
}

}  // namespace vn
