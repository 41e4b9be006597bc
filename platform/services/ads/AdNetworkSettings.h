#pragma once
#include <cstdint>

namespace vn {

// How the simulated ad network behaves for one full-screen format. The scripted failures count down:
// "fail the next 6 loads" is fail_loads = 6.
struct AdFormatSettings {
    double fill = 1;                    // the share of loads that find an ad, 0 to 1
    double load_seconds = 1.5;          // from a load request to its loaded or load-failed event
    double show_seconds = 5;            // how long the ad runs before it closes by itself
    int fail_loads = 0;                 // the next loads that fail whatever the fill
    int fail_displays = 0;              // the next shows that fail to display
    bool close_without_reward = false;  // a rewarded ad that runs its length and grants nothing
    bool reward_after_close = false;    // the reward event comes after the hidden event
};

struct AdNetworkSettings {
    double init_seconds = 0.5;  // from initialise to the "initialised" callback
    double banner_fill = 1;     // the chance a banner or rectangle finds an ad when created
    AdFormatSettings rewarded;
    AdFormatSettings interstitial;
    AdFormatSettings app_open;
    std::uint64_t seed = 1;  // the network's own draws (fill), so a run repeats exactly
};

}  // namespace vn
