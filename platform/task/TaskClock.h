#pragma once
#include <cstdint>

namespace vn {

// The scheduler's view of the frame clock: scaled time for WaitSeconds, real time for WaitRealtime.
struct TaskClock {
    std::int64_t frame = 0;
    double time = 0;
    double realtime = 0;
};

}  // namespace vn
