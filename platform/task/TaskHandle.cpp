/*
 * Forwards to the task's record if it still exists; the locked pointer keeps it alive during the
 * call.
 */
#include "platform/task/TaskHandle.h"

#include "platform/task/TaskRecord.h"

namespace vn {

void TaskHandle::Stop() {
    if (auto record = record_.lock()) record->Stop();
}

bool TaskHandle::IsRunning() const {
    auto record = record_.lock();
    return record && record->IsAlive();
}

}  // namespace vn
