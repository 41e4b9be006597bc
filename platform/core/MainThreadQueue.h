#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace vn {

// Work posted from other threads (the simulated ad network's callbacks) runs on the main thread,
// drained once per frame by the engine. The only lock in the game.
class MainThreadQueue {
  public:
    static MainThreadQueue& Instance();

    void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted while draining waits for the next frame.
    void Drain();
    std::size_t Pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace vn
