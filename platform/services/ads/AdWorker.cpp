#include "platform/services/ads/AdWorker.h"

namespace vn {

AdWorker::AdWorker() : thread_([this] { Loop(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void AdWorker::RunAndWait(std::vector<std::function<void()>> batch) {
    if (batch.empty()) return;
    std::unique_lock lock(mutex_);
    batch_ = std::move(batch);
    busy_ = true;
    wake_.notify_one();
    done_.wait(lock, [this] { return !busy_; });
}

void AdWorker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return busy_ || quit_; });
        if (quit_) return;
        std::vector<std::function<void()>> batch = std::move(batch_);
        batch_.clear();
        lock.unlock();
        for (auto& work : batch) work();
        lock.lock();
        busy_ = false;
        done_.notify_all();
    }
}

}  // namespace vn
