/*
 * Runs each batch in order on a new thread and joins it before returning, which is why the closure
 * may hold the batch by reference.
 */
#include "platform/services/ads/AdWorker.h"

namespace vn {

void AdWorker::RunAndWait(std::vector<std::function<void()>> batch) {
    if (batch.empty()) return;
    std::thread worker([this, &batch] {
        {
            std::lock_guard lock(mutex_);
            last_ = std::this_thread::get_id();
        }
        for (auto& work : batch) work();
    });
    worker.join();
}

std::thread::id AdWorker::Id() const {
    std::lock_guard lock(mutex_);
    return last_;
}

}  // namespace vn
