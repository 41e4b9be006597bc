/*
 * Checks that an Anchor moves its object to a side of the screen, or of a container sprite once
 * one is set, plus a pixel offset. One table drives both placements, and a separate test covers a
 * parent that is itself moved and scaled.
 */
#include "platform/ui/Anchor.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Sprite.h"

namespace vn::test {
namespace {

struct AnchorCase {
    const char* name;
    AnchorSide side;
    Vec2 offset;
    Vec2 on_screen;     // where it lands against the 720 x 1280 screen
    Vec2 on_container;  // against a 200 x 100 widget centred on (100, 100)
};

class AnchorPlacement : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorPlacement, PinsToTheSideWithItsOffset) {
    const AnchorCase& c = GetParam();
    // x and y start off target so the anchor has to replace them, while z has to survive.
    Anchor* pinned = Make("Pinned", {1, 2, 3})->AddComponent<Anchor>();
    pinned->side = c.side;
    pinned->pixel_offset = c.offset;
    Frame();
    EXPECT_EQ(pinned->Owner()->transform.Position(), (Vec3{c.on_screen.x, c.on_screen.y, 3})) << "z is kept";

    Sprite* box = Make("Box", {100, 100, 0})->AddComponent<Sprite>();
    box->size = {200, 100};
    pinned->container = box;
    Frame();
    EXPECT_EQ(pinned->Owner()->transform.Position().xy(), c.on_container);

    box->Owner()->transform.SetLocalPosition(box->Owner()->transform.LocalPosition() + Vec3{50, 0, 0});
    Frame();
    EXPECT_EQ(pinned->Owner()->transform.Position().x, c.on_container.x + 50) << "it follows its container";
}

// TopRight with (-10, -20): the screen corner (720, 1280) gives (710, 1260). The box spans x 0 to
// 200 and y 50 to 150, so its corner (200, 150) gives (190, 130).
INSTANTIATE_TEST_SUITE_P(
    Table, AnchorPlacement,
    ::testing::Values(AnchorCase{"BottomLeft", AnchorSide::BottomLeft, {0, 0}, {0, 0}, {0, 50}},
                      AnchorCase{"TopRight", AnchorSide::TopRight, {-10, -20}, {710, 1260}, {190, 130}},
                      AnchorCase{"Top", AnchorSide::Top, {0, -64}, {360, 1216}, {100, 86}},
                      AnchorCase{"Left", AnchorSide::Left, {16, 0}, {16, 640}, {16, 100}},
                      AnchorCase{"Center", AnchorSide::Center, {0, 0}, {360, 640}, {100, 100}},
                      AnchorCase{"BottomRight", AnchorSide::BottomRight, {0, 8}, {720, 8}, {200, 58}}),
    [](const auto& row) { return std::string(row.param.name); });

// To land on (0, 1280) the local position must be ((0 - 300) / 2, (1280 - 300) / 2) = (-150, 490).
// Writing the screen point as the local position would give (300, 2860).
TEST_F(UiTest, AnchoredChildOfAMovedParentStillLandsOnTheScreenPoint) {
    GameObject* parent = Make("Parent", {300, 300, 0});
    parent->transform.SetLocalScale({2, 2, 1});
    Anchor* pinned = Make("Pinned", {}, parent)->AddComponent<Anchor>();
    pinned->side = AnchorSide::TopLeft;
    Frame();
    EXPECT_NEAR(pinned->Owner()->transform.Position().x, 0, 1e-3);
    EXPECT_NEAR(pinned->Owner()->transform.Position().y, 1280, 1e-3);
}

}  // namespace
}  // namespace vn::test
