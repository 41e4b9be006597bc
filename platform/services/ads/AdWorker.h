#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vn {

// The thread the simulated ad network delivers its events on, as a real SDK calls back from a thread
// of its own. The network hands it a batch and waits until the batch has run, so the frame in which
// an event arrives is the same on every run. The thread lives only while a batch runs: between
// events the process has no thread of the network's (the stage explorer forks it).
class AdWorker {
  public:
    void RunAndWait(std::vector<std::function<void()>> batch);
    // The thread of the last batch.
    std::thread::id Id() const;

  private:
    mutable std::mutex mutex_;
    std::thread::id last_;
};

}  // namespace vn
