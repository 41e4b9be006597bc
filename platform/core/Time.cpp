/*
 * Moves the game clock one frame at a time, either by measured seconds or by counted fixed ticks,
 * and serves the current clock's values through static calls. With no current clock, those calls
 * share one fallback instance.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace vn {

namespace {
GameClock* g_clock = nullptr;
GameClock& Clock() {
    static GameClock fallback;
    return g_clock ? *g_clock : fallback;
}
constexpr double kMaxFrameSeconds = 0.1;
}  // namespace

void GameClock::Advance(double real_dt) {
    // A 2 second stall counts as 0.1, in realtime too, and a negative reading as 0.
    real_dt = std::clamp(real_dt, 0.0, kMaxFrameSeconds);
    ++frame;
    unscaled_delta_time = real_dt;
    delta_time = real_dt * time_scale;
    realtime += real_dt;
    time += delta_time;
    // Makes the next Step recount its ticks from the times reached here.
    fixed_step_ = 0;
}

void GameClock::Step(double step) {
    if (fixed_step_ != step) {
        // (Re)start counting ticks from the current times.
        fixed_step_ = step;
        fixed_ticks_real_ = realtime / step;
        fixed_ticks_scaled_ = time / step;
    }
    ++frame;
    fixed_ticks_real_ += 1;
    // At scale 0.5 and step 0.02, four frames add 2 scaled ticks, or 0.04 seconds.
    fixed_ticks_scaled_ += time_scale;
    unscaled_delta_time = step;
    delta_time = step * time_scale;
    realtime = fixed_ticks_real_ * step;
    time = fixed_ticks_scaled_ * step;
}

double Time::DeltaTime() {
    return Clock().delta_time;
}
double Time::UnscaledDeltaTime() {
    return Clock().unscaled_delta_time;
}
double Time::TimeSinceStart() {
    return Clock().time;
}
double Time::RealtimeSinceStartup() {
    return Clock().realtime;
}
double Time::TimeScale() {
    return Clock().time_scale;
}
void Time::SetTimeScale(double scale) {
    Clock().time_scale = std::max(0.0, scale);
}
std::int64_t Time::FrameCount() {
    return Clock().frame;
}
void Time::SetCurrent(GameClock* clock) {
    g_clock = clock;
}
GameClock* Time::Current() {
    return g_clock;
}

}  // namespace vn
