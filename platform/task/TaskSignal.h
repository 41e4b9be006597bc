#pragma once
#include <memory>

#include "platform/task/TaskWait.h"

namespace vn {

namespace detail {
class TaskPromiseBase;
struct TaskRecord;
struct WaitAwaiter;
}  // namespace detail

// A one-shot wake-up: the task waiting on it (`co_await WaitFor(signal)`) goes on inside Raise, in the
// raiser's frame, rather than at the next Tick. This is how a task that ends resumes the task joining
// it without a frame's delay.
class TaskSignal {
  public:
    // Resumes the waiting task now when it is suspended on this signal; else it goes on at its wait.
    // The waiter may run to its end here: keep the signal alive across the call.
    void Raise();
    bool Raised() const { return raised_; }

  private:
    friend struct detail::WaitAwaiter;
    void WaitedBy(detail::TaskPromiseBase& frame);

    bool raised_ = false;
    std::weak_ptr<detail::TaskRecord> waiter_;
    detail::TaskPromiseBase* frame_ = nullptr;
};

// Goes on at once when the signal was already raised.
TaskWait WaitFor(TaskSignal& signal);

}  // namespace vn
