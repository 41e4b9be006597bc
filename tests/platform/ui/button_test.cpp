/*
 * Injects pointer events at logical points and checks which buttons click and how their sprites
 * are tinted. Each button made by MakeButton appends its name to clicks, so the list shows both
 * how many taps landed and in what order.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace vn::test {
namespace {

class ButtonTest : public UiTest {
  protected:
    Button* MakeButton(const std::string& name, Vec3 at, int depth = 0, GameObject* parent = nullptr) {
        GameObject* o = Make(name, at, parent);
        Sprite* s = o->AddComponent<Sprite>();
        // Red is below 1 so that a tint which replaced the colour, instead of multiplying it,
        // would show.
        s->color = {0.5f, 1, 1, 1};
        s->depth = depth;
        Button* b = o->AddComponent<Button>();
        // The name is captured by copy, since the listener is called long after this function has
        // returned.
        b->on_click.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    Color ColorOf(Button* b) const { return b->Owner()->GetComponent<Sprite>()->color; }

    std::vector<std::string> clicks;
};

struct GestureCase {
    const char* name;
    Vec2 down, up;
    bool clicks;
};

class ButtonGestures : public ButtonTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(ButtonGestures, ClickNeedsBothPressAndReleaseOnIt) {
    MakeButton("BtnBack", {200, 200, 0});
    Frame();
    Tap(GetParam().down, GetParam().up);
    EXPECT_EQ(clicks.size(), GetParam().clicks ? 1u : 0u);
}

// MakeButton sets no size, so these points depend on the Sprite's default: around x = 200, 240 is
// still on the button and 251 is past its edge.
INSTANTIATE_TEST_SUITE_P(Table, ButtonGestures,
                         ::testing::Values(GestureCase{"TapOnIt", {200, 200}, {200, 200}, true},
                                           GestureCase{"SlideWithinIt", {170, 180}, {240, 230}, true},
                                           GestureCase{"PressedThenSlidOff", {200, 200}, {400, 400}, false},
                                           GestureCase{"PressedOffReleasedOn", {400, 400}, {200, 200}, false},
                                           GestureCase{"JustOutsideTheRect", {251, 200}, {251, 200}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ButtonTest, TintsWhilePressedAndWhenDisabled) {
    Button* b = MakeButton("BtnTap", {200, 200, 0});
    Frame();
    input.PointerDown({200, 200});
    Frame();
    EXPECT_TRUE(Near(ColorOf(b), {0.5f * 0.78f, 0.78f, 0.78f, 1}));
    input.PointerUp({200, 200});
    Frame();
    EXPECT_TRUE(Near(ColorOf(b), {0.5f, 1, 1, 1}));
    ASSERT_EQ(clicks.size(), 1u);

    // Writing the field shows in the tint after the next frame, whereas SetIsEnabled below
    // restores the colour at once.
    b->is_enabled = false;
    Frame();
    EXPECT_TRUE(Near(ColorOf(b), {0.25f, 0.5f, 0.5f, 1}));
    Tap({200, 200}, {200, 200});
    EXPECT_EQ(clicks.size(), 1u) << "a disabled button ignores taps";
    // A click made from code is refused as well, not just one from the pointer.
    b->Click();
    EXPECT_EQ(clicks.size(), 1u);

    b->SetIsEnabled(true);
    EXPECT_TRUE(Near(ColorOf(b), {0.5f, 1, 1, 1}));
    Tap({200, 200}, {200, 200});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ButtonTest, TintLeavesAFadesAlphaAlone) {
    Button* b = MakeButton("BtnFade", {200, 200, 0});
    b->Owner()->GetComponent<Sprite>()->color.a = 0.3f;
    b->DisableButton();
    EXPECT_FLOAT_EQ(ColorOf(b).a, 0.3f);
}

// With the pivot at the corner the widget spans (200, 200) to (280, 240), so the collider's offset
// is half its size. A box centred on the pivot would span (160, 180) to (240, 220): it would
// wrongly take the tap at (195, 195) and miss the one at (275, 235).
TEST_F(ButtonTest, AutoColliderCoversTheWidgetRectAroundItsPivot) {
    Button* b = MakeButton("BtnCorner", {200, 200, 0});
    Sprite* s = b->Owner()->GetComponent<Sprite>();
    s->pivot = {0, 0};
    s->size = {80, 40};
    Frame();
    auto* box = b->Owner()->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, (Vec2{80, 40}));
    EXPECT_EQ(box->offset, (Vec2{40, 20}));
    Tap({195, 195}, {195, 195});
    EXPECT_TRUE(clicks.empty());
    Tap({275, 235}, {275, 235});
    EXPECT_EQ(clicks.size(), 1u);
}

// Panel depth counts before widget depth, so BtnFront at 0 in a panel of depth 10 beats BtnBehind
// at 99 outside it. Nothing is rendered here, so picking can't depend on a drawn frame.
TEST_F(ButtonTest, WhatIsDrawnOnTopTakesTheTap) {
    UiRenderer ui;
    ui.InstallPicking();
    GameObject* dialog = Make("Dialog");
    dialog->AddComponent<Panel>()->depth = 10;
    MakeButton("BtnFront", {200, 200, 0}, 0, dialog);  // first in the hierarchy, but in the higher panel
    MakeButton("BtnBehind", {200, 200, 0}, 99);
    MakeButton("BtnOver", {400, 200, 0}, 5);
    MakeButton("BtnUnder", {400, 200, 0}, 1);
    Frame();
    Tap({200, 200}, {200, 200});
    Tap({400, 200}, {400, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"BtnFront", "BtnOver"}));

    dialog->SetActive(false);
    Frame();
    Tap({200, 200}, {200, 200});
    EXPECT_EQ(clicks.back(), "BtnBehind") << "the order follows the scene from one frame to the next";
}

}  // namespace
}  // namespace vn::test
