/*
 * Drags, scrolls and taps a clipped list and checks where its content ends up. The fixture builds
 * a window with a Panel clip and a ScrollView whose content object starts empty; a test adds rows,
 * runs a frame, then moves the list by pointer or by ScrollTo. Results are read from the
 * world-space top and bottom of the content. With ten rows the list is 1000 high in a window of
 * 300, which leaves 700 to scroll, and most of the numbers below follow from that.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRenderer.h"

namespace vn::test {
namespace {

// A 200 x 300 window centred on (360, 640) over a list of rows 100 high whose first row starts at the
// window's top: the window shows y 490..790.
class Scroll : public UiTest {
  protected:
    Scroll() {
        GameObject* window = Make("List", {360, 640, 0});
        // The clip is relative to the window's own position: y runs from 640 - 150 = 490 to 640 +
        // 150 = 790.
        window->AddComponent<Panel>()->clip = RectF{-100, -150, 200, 300};
        view = window->AddComponent<ScrollView>();
        content = Make("Content", {0, 0, 0}, window);
        view->content = content;
    }
    void Rows(int n) {
        for (int i = 0; i < n; ++i) {
            // Positions are row centres relative to the content: Row0 is centred on 640 + 100 =
            // 740 and spans 690 to 790, and each next row lies 100 lower.
            Sprite* row =
                Make("Row" + std::to_string(i), {0, 100 - 100.f * i, 0}, content)->AddComponent<Sprite>();
            row->size = {200, 100};
        }
    }
    // The bounds are dereferenced unchecked, so the tests add rows before asking for an end.
    float ContentTop() const { return view->ContentBounds()->y + view->ContentBounds()->h; }
    float ContentBottom() const { return view->ContentBounds()->y; }
    // Each pointer step gets its own frame, and the move passes through the midpoint, so the view
    // sees a drag in progress and not a single jump.
    void Drag(Vec2 from, Vec2 to) {
        input.PointerDown(from);
        Frame();
        input.PointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        Frame();
        input.PointerMove(to);
        Frame();
        input.PointerUp(to);
        Frame();
    }

    ScrollView* view = nullptr;
    GameObject* content = nullptr;
};

TEST_F(Scroll, DragMovesTheContentWithTheFingerWithinItsEnds) {
    Rows(10);  // 1000 high: 700 to scroll
    Frame();
    ASSERT_NE(view->Owner()->GetComponent<BoxCollider2D>(), nullptr) << "made to cover the window";
    EXPECT_FLOAT_EQ(ContentTop(), 790);

    // The finger moves up by 150, so the top goes from 790 to 940, which is 150 of the 700 there
    // are to scroll.
    Drag({360, 600}, {360, 750});
    EXPECT_FLOAT_EQ(ContentTop(), 940);
    EXPECT_NEAR(view->ScrollAmount().y, 150.f / 700, 1e-5);

    // Three drags of 280 ask for 840 while only 550 are left, so the end must hold them back.
    Drag({360, 500}, {360, 780});
    Drag({360, 500}, {360, 780});
    Drag({360, 500}, {360, 780});
    EXPECT_FLOAT_EQ(ContentBottom(), 490) << "stops with the last row at the bottom";
    EXPECT_FLOAT_EQ(view->ScrollAmount().y, 1);

    // Starts from the far end, 700 scrolled, and goes back by 280; the 110 sideways must be
    // ignored.
    Drag({360, 780}, {250, 500});
    EXPECT_FLOAT_EQ(ContentTop(), 790 + 700 - 280);
    EXPECT_FLOAT_EQ(content->transform.Position().x, 360) << "a vertical list does not move sideways";

    // The first drag returns to the far end; the four after it pull back 800, more than the 700
    // available.
    Drag({360, 500}, {360, 780});
    Drag({360, 700}, {360, 500});
    Drag({360, 700}, {360, 500});
    Drag({360, 700}, {360, 500});
    Drag({360, 700}, {360, 500});
    EXPECT_FLOAT_EQ(ContentTop(), 790) << "nor past its first row";
}

TEST_F(Scroll, ScrollToAndResetPositionPlaceTheEnds) {
    Rows(10);
    Frame();
    view->ScrollTo(1);
    EXPECT_FLOAT_EQ(ContentBottom(), 490);
    view->ScrollTo(0.5f);
    EXPECT_FLOAT_EQ(ContentTop(), 790 + 350);
    view->ResetPosition();
    EXPECT_FLOAT_EQ(ContentTop(), 790);
}

// Two rows are 200 high in a window of 300, so there is nothing to scroll and either way of moving
// must leave the list alone.
TEST_F(Scroll, ShortContentStaysAtTheTop) {
    Rows(2);
    Frame();
    Drag({360, 700}, {360, 500});
    EXPECT_FLOAT_EQ(ContentTop(), 790);
    view->ScrollTo(1);
    EXPECT_FLOAT_EQ(ContentTop(), 790);
    EXPECT_EQ(view->ScrollAmount(), (Vec2{0, 0}));
}

TEST_F(Scroll, ARowThatTakesThePressPassesItsDragOn) {
    Rows(10);
    GameObject* row = content->Find("Row1");
    row->AddComponent<BoxCollider2D>()->size = {200, 100};
    row->AddComponent<DragScrollView>();
    Frame();
    // Presses the centre of Row1, whose own collider covers 590 to 690. The view moves by the full
    // 100 only if the row forwards the drag.
    Drag({360, 640}, {360, 740});
    EXPECT_FLOAT_EQ(ContentTop(), 890);
}

// The list is drawn over the page, as a dialog's list is over its own buttons: rows scrolled out of
// the window must not catch the taps meant for what shows there.
TEST_F(Scroll, RowsClippedOutOfTheWindowTakeNoTap) {
    UiRenderer ui;
    ui.InstallPicking();
    // Puts the list in front of the page buttons, so that a hidden row would win the tap if
    // clipping were not considered.
    view->Owner()->GetComponent<Panel>()->depth = 10;
    std::vector<std::string> clicks;
    auto button = [&](GameObject* o) {
        // The object pointer is captured by value because the parameter is gone by the time a
        // click arrives; the list of clicks outlives the taps and is captured by reference.
        o->AddComponent<Button>()->on_click.AddListener([&clicks, o] { clicks.push_back(o->Name()); });
    };
    Rows(10);
    for (std::size_t i = 0; i < content->ChildCount(); ++i) button(content->Child(i));
    for (float y : {840.f, 440.f}) {
        GameObject* page = Make("Page" + std::to_string(int(y)), {360, y, 0});
        page->AddComponent<Sprite>()->size = {200, 100};
        button(page);
    }
    // 2/7 of 700 is 200, which moves Row1 to 840 and Row5 to 440, exactly over the two page
    // buttons.
    view->ScrollTo(2.f / 7);  // rows 2 to 4 show: rows 0 and 1 are above the window, row 5 below it
    Frame();
    for (Vec2 at : {Vec2{360, 840}, Vec2{360, 740}, Vec2{360, 540}, Vec2{360, 440}}) Tap(at, at);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Page840", "Row2", "Row4", "Page440"}));
}

TEST_F(UiTest, ScrollViewWithoutAClipSaysSoAndStaysPut) {
    GameObject* o = Make("Broken");
    o->AddComponent<ScrollView>();
    EXPECT_TRUE(TakeOneLogLine("ScrollView on Broken"));
}

}  // namespace
}  // namespace vn::test
