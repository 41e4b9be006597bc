#include "platform/task/TaskOwner.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/task/Task.h"
#include "platform/task/TaskRecord.h"
#include "platform/task/TaskScheduler.h"

namespace vn {

TaskHandle TaskOwner::Start(Task task, std::string debug_name) {
    if (!task) return {};
    if (debug_name.empty()) debug_name = task.frame_.promise().name;
    TaskScheduler* scheduler = TaskScheduler::Current();
    if (!scheduler) {
        Log::Error("task '" + (debug_name.empty() ? std::string("(unnamed)") : debug_name) +
                   "' not started: no task scheduler is installed");
        return {};
    }
    std::erase_if(records_, [](const auto& record) { return !record->IsAlive(); });
    auto record = scheduler->Register(&task.Release().promise(), std::move(debug_name));
    records_.push_back(record);
    TaskHandle handle(record, record->name);
    // The task may destroy this owner while it runs: nothing below touches `this`.
    detail::TaskRecord::Resume(record, record->root);
    return handle;
}

void TaskOwner::StopAll() {
    // Destroying a frame runs its destructors, which may start or stop tasks here; take the list first.
    while (!records_.empty()) {
        auto records = std::move(records_);
        records_.clear();
        for (auto& record : records) record->Stop();
    }
}

std::size_t TaskOwner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                  [](const auto& record) { return record->IsAlive(); }));
}

}  // namespace vn
