#pragma once
#include <memory>
#include <string>

namespace vn {

namespace detail {
struct TaskRecord;
}

// Names a started task without owning it: dropping a handle leaves the task running. It stays safe to
// use after the task ended or its owner went (it then reads as not running and Stop does nothing).
class TaskHandle {
  public:
    TaskHandle() = default;
    TaskHandle(TaskHandle&&) noexcept = default;
    TaskHandle& operator=(TaskHandle&&) noexcept = default;
    TaskHandle(const TaskHandle&) = delete;
    TaskHandle& operator=(const TaskHandle&) = delete;

    // Destroys the task without resuming it. From inside the task itself the task runs on to its next
    // wait and is destroyed there, so do not touch anything the stop was meant to get rid of.
    void Stop();
    bool IsRunning() const;
    const std::string& Name() const { return name_; }

  private:
    friend class TaskOwner;
    TaskHandle(std::weak_ptr<detail::TaskRecord> record, std::string name)
        : record_(std::move(record)), name_(std::move(name)) {}

    std::weak_ptr<detail::TaskRecord> record_;
    std::string name_;
};

}  // namespace vn
