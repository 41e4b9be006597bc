#pragma once
#include <functional>
#include <string>

namespace vn::AdExtension {

// The ad layer's shared vocabulary. The network members stand for the ad networks a mediation may
// sit on; no part of the game depends on which is which.
enum class BannerState { LOAD_COMPLETE = 0, FAILD = 1, CLICK = 2, BACKED = 3, CLOSE = 4 };
enum class MovieState {
    NOT_LOAD = 0,
    LOAD_COMPLETE = 1,
    PLAY = 2,
    FINISH = 3,
    SKIP = 4,
    FAILD = 5,
    CLOSE = 6,
    LOG = 7
};
enum class AdInsteShowTiming { BACKGROUND = 0, SELECT = 1 };
// Bits: ALL is TOP and BOTTOM together; UP_BOTTOM is the next bit.
enum class AdBannerPoint { NONE = 0, TOP = 1, BOTTOM = 2, ALL = 3, UP_BOTTOM = 4 };
enum class AdBannerType { None = 0, Network1, Network2, Network3, WebView, Network5, Network6, Network7 };
enum class AdRectangleType {
    None = 0,
    Network1,
    WebView,
    Network3,
    Network4,
    Network5,
    Network6,
    Network7,
    Network8
};
enum class AdInsteType {
    None = 0,
    Network1,
    Network2,
    Network3,
    Network4,
    Network5,
    Network6,
    Network7,
    Network8,
    Network9,
    Network10,
    Network11,
    Network12,
    Network13,
    Network14
};
enum class AdMovieType { None = 0, Network1, Network2, Network3, Network4, Network5, Network6, Network7 };

// What a banner or video source would report; nothing raises them yet.
using BannerEvent = std::function<void(AdBannerType bannertype, BannerState state)>;
using MovieEvent =
    std::function<void(const std::string& movietype, MovieState state, const std::string& log)>;

}  // namespace vn::AdExtension
