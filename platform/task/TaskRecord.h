#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/task/Task.h"
#include "platform/task/TaskClock.h"

namespace vn {

class TaskScheduler;

namespace detail {

// One started chain of frames (a root task and the children it awaits). The owner holds it strongly and
// so owns the frames; the scheduler and handles hold it weakly. Whoever resumes the chain holds it
// strongly until the chain suspends again, which is what lets a task stop itself or lose its owner
// mid-run: the destruction waits for the suspension.
struct TaskRecord : std::enable_shared_from_this<TaskRecord> {
    ~TaskRecord() { DestroyFrames(); }

    bool IsAlive() const { return root && !stop_requested; }
    const TaskClock& Clock() const;
    // Destroys the chain now, or at its next suspension when it is running.
    void Stop();
    // Asks the innermost frame's wait; a throwing condition ends the task with an error line.
    bool CheckDue(const TaskClock& clock);
    // Runs `frame` (the root on start, the innermost frame after a wait) until the chain suspends.
    static void Resume(std::shared_ptr<TaskRecord> record, TaskPromiseBase* frame);

    TaskPromiseBase* root = nullptr;
    TaskPromiseBase* leaf = nullptr;  // the innermost frame: the one that waits
    std::string name;
    TaskScheduler* scheduler = nullptr;  // cleared when the scheduler goes first
    bool running = false;
    bool stop_requested = false;

  private:
    void DestroyFrames();
    void EndRun();
};

// "Root > child > grandchild", for dumps and error lines.
std::string ChainName(const TaskPromiseBase& frame);

}  // namespace detail

}  // namespace vn
