/*
 * Draws all its values from one shared engine, seeded from the system's random device until Seed
 * replaces that state.
 */
#include "platform/core/Random.h"

#include <random>

namespace vn {

namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

int Random::Range(int min, int max_exclusive) {
    if (max_exclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, max_exclusive - 1)(Engine());
}

float Random::Range(float min, float max_inclusive) {
    if (max_inclusive <= min) return min;
    return min + (max_inclusive - min) * Value();
}

float Random::Value() {
    // A float holds integers up to 2^24 exactly, so both ends, 0 and 1, can come up.
    return float(std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(Engine())) / float(1u << 24);
}

}  // namespace vn
