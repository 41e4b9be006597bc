/*
 * Draws small scenes offscreen and reads single pixels back. Most tests put plain squares where
 * their colours tell the outcome: on the same spot the visible colour names the one drawn last,
 * and black means that nothing covered the point. Square and Group build the widgets and the
 * panels that hold them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace vn::test {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr Rgba kRedPx{255, 0, 0}, kGreenPx{0, 255, 0}, kBluePx{0, 0, 255}, kBlackPx{0, 0, 0};

class Draw : public UiPixelTest {
  protected:
    // The position is the square's centre, as the pivot is left alone, so the default size reaches
    // 50 to each side.
    Sprite* Square(GameObject* parent, Vec3 at, Color color, int depth = 0, Vec2 size = {100, 100}) {
        Sprite* s = Make("Square", at, parent)->AddComponent<Sprite>();
        s->size = size;
        s->color = color;
        s->depth = depth;
        return s;
    }
    // The panel sits at its parent's origin, so under an unmoved parent the children's positions
    // are screen points.
    GameObject* Group(int depth, float alpha = 1, GameObject* parent = nullptr) {
        GameObject* g = Make("Group", {}, parent);
        Panel* p = g->AddComponent<Panel>();
        p->depth = depth;
        p->alpha = alpha;
        return g;
    }
};

TEST_F(Draw, OrderIsPanelDepthThenWidgetDepthThenHierarchy) {
    // Left: a high widget depth in a low panel loses to a low one in a higher panel.
    Square(Group(1), {100, 100, 0}, kRed, 0);
    Square(Group(0), {100, 100, 0}, kGreen, 50);
    // Middle: within one panel, the deeper widget is on top though it comes first.
    GameObject* panel = Group(0);
    Square(panel, {300, 100, 0}, kBlue, 5);
    Square(panel, {300, 100, 0}, kRed, 0);
    // Right: equal depths keep the hierarchy order, later on top.
    Square(panel, {500, 100, 0}, kRed, 2);
    Square(panel, {500, 100, 0}, kGreen, 2);
    // A nested panel takes the nearest panel's depth, not its outer one's.
    GameObject* outer = Group(10);
    // Blue counts as depth -5 and loses to the green square, which is in no panel. If the outer 10
    // counted, alone or added to -5, blue would be on top.
    Square(Group(-5, 1, outer), {100, 400, 0}, kBlue, 0);
    Square(nullptr, {100, 400, 0}, kGreen, 0);
    Render();
    EXPECT_TRUE(Near(PixelAt(100, 100), kRedPx));
    EXPECT_TRUE(Near(PixelAt(300, 100), kBluePx));
    EXPECT_TRUE(Near(PixelAt(500, 100), kGreenPx));
    EXPECT_TRUE(Near(PixelAt(100, 400), kGreenPx));
    EXPECT_TRUE(Near(PixelAt(100, 600), kBlackPx));
}

TEST_F(Draw, OrderIsKeptWhileNothingChangesAndRedoneWhenADepthDoes) {
    GameObject* panel = Group(0);
    Sprite* below = Square(panel, {200, 200, 0}, kRed, 0);
    Square(panel, {200, 200, 0}, kGreen, 1);
    Render();
    Render();
    // The second Render reused the first one's order.
    EXPECT_EQ(ui.SortCount(), 1u);
    EXPECT_TRUE(Near(PixelAt(200, 200), kGreenPx));

    // A plain field write notifies nobody, so the renderer has to notice the new depth by itself.
    below->depth = 2;
    Render();
    EXPECT_EQ(ui.SortCount(), 2u);
    EXPECT_TRUE(Near(PixelAt(200, 200), kRedPx));

    below->Owner()->SetActive(false);
    Render();
    EXPECT_TRUE(Near(PixelAt(200, 200), kGreenPx)) << "an inactive widget is not drawn";
}

// Both squares end at 0.25: one through two panels of 0.5, the other through one panel and its own
// 0.5. White at 0.25 over black is 255 * 0.25, about 64.
TEST_F(Draw, PanelAlphaMultipliesDownTheHierarchy) {
    GameObject* outer = Group(0, 0.5f);
    Sprite* s = Square(Group(0, 0.5f, outer), {200, 200, 0}, {1, 1, 1, 1});
    Sprite* faded = Square(outer, {400, 200, 0}, {1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(s->FinalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(faded->FinalAlpha(), 0.25f);
    Render();
    EXPECT_TRUE(Near(PixelAt(200, 200), {64, 64, 64}, 2));
    EXPECT_TRUE(Near(PixelAt(400, 200), {64, 64, 64}, 2));

    outer->GetComponent<Panel>()->alpha = 0;
    Render();
    EXPECT_TRUE(Near(PixelAt(200, 200), kBlackPx));
}

TEST_F(Draw, PanelClipHidesWhatLiesOutsideIt) {
    GameObject* window = Group(0);
    window->transform.SetLocalPosition({200, 200, 0});
    // The clip is in the panel's own space: with the panel at (200, 200) it leaves 150 to 250 on
    // both axes. The square covers 50 to 350, so the two black points lie on the square and are
    // hidden by the clip alone.
    window->GetComponent<Panel>()->clip = RectF{-50, -50, 100, 100};
    Square(window, {0, 0, 0}, kRed, 0, {300, 300});
    Render();
    EXPECT_TRUE(Near(PixelAt(200, 200), kRedPx));
    EXPECT_TRUE(Near(PixelAt(240, 160), kRedPx));
    EXPECT_TRUE(Near(PixelAt(270, 200), kBlackPx));
    EXPECT_TRUE(Near(PixelAt(200, 120), kBlackPx));
}

// The red sprite grows from its corner to x 100 to 300, so 290 is covered only if both pivot and
// scale apply. The bar, turned by 90 degrees, covers x 490 to 510 and y 400 to 600; (580, 500)
// would be on it only unturned.
TEST_F(Draw, RectFollowsPivotScaleAndRotation) {
    Sprite* s = Square(nullptr, {100, 100, 0}, kRed, 0, {100, 20});
    s->pivot = {0, 0};
    s->Owner()->transform.SetLocalScale({2, 1, 1});
    EXPECT_EQ(s->WorldRect().x, 100);
    EXPECT_EQ(s->WorldRect().w, 200);
    Sprite* bar = Square(nullptr, {500, 500, 0}, kGreen, 0, {200, 20});
    bar->Owner()->transform.SetLocalEuler({0, 0, 90});
    Render();
    EXPECT_TRUE(Near(PixelAt(290, 110), kRedPx));
    EXPECT_TRUE(Near(PixelAt(500, 580), kGreenPx)) << "turned upright about its centre";
    EXPECT_TRUE(Near(PixelAt(580, 500), kBlackPx));
}

// The sprite's colour multiplies the picture, so white art turns green. The halves picture is red
// on the left and blue on the right, and flip_x swaps the two about x = 400.
TEST_F(Draw, ArtIsLoadedOnceTintedAndMirrored) {
    Sprite* white = Square(nullptr, {100, 100, 0}, {0, 1, 0, 1});
    white->art = "white.svg";
    Square(nullptr, {100, 300, 0}, {1, 1, 1, 1})->art = "white.svg";
    Sprite* halves = Square(nullptr, {400, 100, 0}, {1, 1, 1, 1}, 0, {200, 100});
    halves->art = "halves.svg";
    Sprite* mirrored = Square(nullptr, {400, 300, 0}, {1, 1, 1, 1}, 0, {200, 100});
    mirrored->art = "halves.svg";
    mirrored->flip_x = true;
    Render();
    EXPECT_TRUE(Near(PixelAt(100, 100), kGreenPx));
    EXPECT_TRUE(Near(PixelAt(100, 300), {255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(350, 100), kRedPx));
    EXPECT_TRUE(Near(PixelAt(450, 100), kBluePx));
    EXPECT_TRUE(Near(PixelAt(350, 300), kBluePx));
    EXPECT_TRUE(Near(PixelAt(450, 300), kRedPx));
}

// The 2:1 picture becomes 200 x 100 in the square rect and covers y 150 to 250. The point at y =
// 270 is inside the rect but in the empty band.
TEST_F(Draw, KeepAspectFitsThePictureInsideTheRect) {
    Sprite* s = Square(nullptr, {200, 200, 0}, {1, 1, 1, 1}, 0, {200, 200});
    s->art = "halves.svg";
    s->keep_aspect = true;
    Render();
    EXPECT_TRUE(Near(PixelAt(150, 200), kRedPx));
    EXPECT_TRUE(Near(PixelAt(250, 200), kBluePx));
    EXPECT_TRUE(Near(PixelAt(200, 270), kBlackPx)) << "a 2:1 picture leaves bands above and below";
}

// Two sprites over two renders ask for the same path four times and must log it once. Taking the
// line also keeps TearDown from failing the test. Each sprite then shows its own colour.
TEST_F(Draw, MissingArtIsLoggedOnceAndDrawnFlat) {
    Square(nullptr, {100, 100, 0}, kBlue)->art = "nope/gone.svg";
    Square(nullptr, {300, 100, 0}, kRed)->art = "nope/gone.svg";
    Render();
    Render();
    EXPECT_TRUE(TakeOneLogLine("nope/gone.svg"));
    EXPECT_TRUE(Near(PixelAt(100, 100), kBluePx));
    EXPECT_TRUE(Near(PixelAt(300, 100), kRedPx));
}

}  // namespace
}  // namespace vn::test
