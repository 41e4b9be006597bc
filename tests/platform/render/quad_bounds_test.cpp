/*
 * Checks which quads can leave a mark on the 720 by 1280 logical screen, and the upright box
 * around a turned quad. The table builds one quad per row and asks QuadShows for a yes or no,
 * varying position, turn, alpha and clip. The last test checks the numbers of QuadBounds directly.
 */
#include <gtest/gtest.h>

#include "platform/render/QuadBounds.h"

namespace vn::test {
namespace {

struct ShowsCase {
    const char* name;
    RectF dst;
    float rotation_deg;
    float alpha;
    std::optional<RectF> clip;
    bool shows;
    friend void PrintTo(const ShowsCase& c, std::ostream* os) { *os << c.name; }
};

class QuadShowsTest : public ::testing::TestWithParam<ShowsCase> {};

TEST_P(QuadShowsTest, OnlyQuadsReachingIntoTheScreenAndTheirClipShow) {
    const ShowsCase& c = GetParam();
    DrawQuad quad;
    quad.dst = c.dst;
    quad.rotation_deg = c.rotation_deg;
    quad.color = Color{1, 1, 1, c.alpha};
    quad.clip = c.clip;
    EXPECT_EQ(QuadShows(quad), c.shows);
}

// Touching an edge is not enough: a quad starting at x 720 is out, while one reaching from -49 to
// 1 shows. The 90 degree rows turn about the quad's centre. The 10 by 100 quad centred on x -25
// then spans -75 to 25 and shows; the 100 by 10 one centred on x -10 narrows to -15 to -5 and does
// not.
INSTANTIATE_TEST_SUITE_P(
    Quads, QuadShowsTest,
    ::testing::Values(ShowsCase{"Inside", {100, 100, 50, 50}, 0, 1, std::nullopt, true},
                      ShowsCase{"CoversTheScreen", {-100, -100, 1000, 1500}, 0, 1, std::nullopt, true},
                      ShowsCase{"OneEdgeInside", {-49, 0, 50, 50}, 0, 1, std::nullopt, true},
                      ShowsCase{"TheNextScreenRight", {720, 0, 720, 1280}, 0, 1, std::nullopt, false},
                      ShowsCase{"TheScreenLeft", {-720, 0, 720, 1280}, 0, 1, std::nullopt, false},
                      ShowsCase{"Above", {0, 1281, 50, 50}, 0, 1, std::nullopt, false},
                      ShowsCase{"UnturnedOutside", {-30, 600, 10, 100}, 0, 1, std::nullopt, false},
                      ShowsCase{"TurnedIntoTheScreen", {-30, 600, 10, 100}, 90, 1, std::nullopt, true},
                      ShowsCase{"TurnedOutOfIt", {-60, 600, 100, 10}, 90, 1, std::nullopt, false},
                      ShowsCase{"Transparent", {100, 100, 50, 50}, 0, 0, std::nullopt, false},
                      ShowsCase{"NoArea", {100, 100, 0, 50}, 0, 1, std::nullopt, false},
                      ShowsCase{"ClippedAway", {100, 100, 50, 50}, 0, 1, RectF{300, 300, 50, 50}, false},
                      ShowsCase{"InItsClip", {100, 100, 50, 50}, 0, 1, RectF{120, 120, 50, 50}, true},
                      ShowsCase{"EmptyClip", {100, 100, 50, 50}, 0, 1, RectF{100, 100, 0, 0}, false}),
    [](const ::testing::TestParamInfo<ShowsCase>& c) { return std::string(c.param.name); });

TEST(QuadBoundsTest, AQuarterTurnAboutTheCentreSwapsTheSides) {
    DrawQuad quad;
    quad.dst = {0, 0, 100, 20};
    quad.rotation_deg = 90;
    const RectF bounds = QuadBounds(quad);
    // The centre (50, 10) stays put, so the box starts at 50 - 10 and 10 - 50; the tolerance
    // absorbs float rounding in the turn.
    EXPECT_NEAR(bounds.x, 40, 1e-3);
    EXPECT_NEAR(bounds.y, -40, 1e-3);
    EXPECT_NEAR(bounds.w, 20, 1e-3);
    EXPECT_NEAR(bounds.h, 100, 1e-3);
}

}  // namespace
}  // namespace vn::test
