#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/task/TaskHandle.h"

namespace vn {

template <class T>
class TaskOf;
using Task = TaskOf<void>;

namespace detail {
struct TaskRecord;
}

// Owns the tasks started through it (a component holds one). Destroying the owner or StopAll destroys
// every suspended task, and the child tasks they await, without resuming them: their locals are
// destroyed, so guards and RAII members run their destructors.
class TaskOwner {
  public:
    TaskOwner() = default;
    ~TaskOwner() { StopAll(); }
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;

    // Runs the task at once up to its first wait on TaskScheduler::Current() (a task that never waits
    // ends inside Start). An empty task gives an empty handle. Without a scheduler the task is dropped
    // with an error line.
    TaskHandle Start(Task task, std::string debug_name = {});
    // Also safe from inside one of this owner's tasks: that one is destroyed at its next wait.
    void StopAll();
    std::size_t RunningCount() const;

  private:
    std::vector<std::shared_ptr<detail::TaskRecord>> records_;
};

}  // namespace vn
