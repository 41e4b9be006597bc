/*
 * Passes work from other threads to the thread that calls Drain, which runs it in the order
 * posted.
 */
#include "platform/core/MainThreadQueue.h"

namespace vn {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so the work runs without the lock and can call Post itself.
        batch.swap(queue_);
    }
    for (auto& work : batch) work();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace vn
