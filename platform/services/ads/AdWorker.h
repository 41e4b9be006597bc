#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vn {

// The thread the simulated ad network delivers its events on, as a real SDK calls back from a thread
// of its own. The network hands it a batch and waits until the batch has run, so the frame in which
// an event arrives is the same on every run.
class AdWorker {
  public:
    AdWorker();
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void RunAndWait(std::vector<std::function<void()>> batch);
    std::thread::id Id() const { return thread_.get_id(); }

  private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::function<void()>> batch_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread thread_;
};

}  // namespace vn
