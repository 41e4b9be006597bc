#pragma once
#include <cstdint>

namespace vn {

// The frame clock. The headless player steps it by a fixed tick; the window by measured real time.
// Times are derived from integer tick counts where possible so waits that end on a frame boundary
// are exact (summing 1/60 as a float drifts).
class GameClock {
  public:
    // One frame of `real_dt` seconds (a window frame); clamped so a stall does not jump the game.
    void Advance(double real_dt);
    // One fixed frame of `step` seconds (headless).
    void Step(double step);

    std::int64_t frame = 0;
    double delta_time = 0;  // scaled
    double unscaled_delta_time = 0;
    double time = 0;      // scaled seconds since start
    double realtime = 0;  // real seconds since start
    double time_scale = 1;

  private:
    double fixed_ticks_real_ = 0;  // integer-valued while stepping with a fixed step
    double fixed_ticks_scaled_ = 0;
    double fixed_step_ = 0;
};

// Static access to the current engine's clock, as game code reads it.
class Time {
  public:
    static double DeltaTime();
    static double UnscaledDeltaTime();
    static double TimeSinceStart();
    static double RealtimeSinceStartup();
    static double TimeScale();
    static void SetTimeScale(double scale);
    static std::int64_t FrameCount();

    static void SetCurrent(GameClock* clock);
    static GameClock* Current();
};

}  // namespace vn
