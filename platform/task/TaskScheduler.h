#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/task/TaskClock.h"

namespace vn {

namespace detail {
class TaskPromiseBase;
struct TaskRecord;
}  // namespace detail

// Resumes started tasks when their waits are due. One per engine, installed with SetCurrent; task
// owners start their tasks on the current one.
//
// Frame order: call SetClock when the frame's clock has advanced (before Update code runs), then Tick
// after Update. Waits registered in between count from this frame, so a NextFrame or WaitSeconds(0)
// started in Update does not end in this frame's Tick.
class TaskScheduler {
  public:
    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    static TaskScheduler* Current();
    static void SetCurrent(TaskScheduler* scheduler);
    // The current scheduler's clock; a stopped one (all zero) without a scheduler.
    static const TaskClock& CurrentClock();

    void SetClock(const TaskClock& clock) { clock_ = clock; }
    // Sets the clock, then resumes every task whose wait is due, in start order, each at most once.
    // Tasks started during the Tick run to their first wait at once and wait for the next Tick.
    void Tick(const TaskClock& clock);
    const TaskClock& Clock() const { return clock_; }

    // One line per live task, in start order: its name (with the children it awaits) and its wait.
    std::vector<std::string> DebugDump() const;

  private:
    friend class TaskOwner;
    std::shared_ptr<detail::TaskRecord> Register(detail::TaskPromiseBase* root, std::string name);
    void ResumeIfDue(const std::shared_ptr<detail::TaskRecord>& record);

    TaskClock clock_;
    std::vector<std::weak_ptr<detail::TaskRecord>> roots_;
    std::uint64_t next_id_ = 0;
    bool ticking_ = false;
};

}  // namespace vn
