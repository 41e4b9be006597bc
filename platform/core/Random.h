#pragma once
#include <cstdint>

namespace vn {

// The game's one random source; the headless player seeds it so a playthrough repeats exactly.
class Random {
  public:
    static void Seed(std::uint64_t seed);
    static int Range(int min, int max_exclusive);  // max_exclusive <= min returns min
    static float Range(float min, float max_inclusive);
    static float Value();  // 0..1 inclusive
};

}  // namespace vn
