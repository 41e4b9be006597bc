// The stage select: which stages the stored clears open, the one scene move a press makes, and what
// a shut stage's ticket answers.
#include <algorithm>
#include <cmath>
#include <set>

#include "game/engine/SelectManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "tests/game/engine/FlowTest.h"

namespace vn::test {
namespace {

// Clears and left-out scenes are set before ShowSelect, so that the select scene finds them when
// it starts.
class StageSelect : public FlowTest {
  protected:
    void Clear(const std::set<int>& stages) {
        for (int n : stages) Store().SetString("ClearStage" + std::to_string(n), "Clear");
    }
    void ShowSelect() { Play("start Select\nwait 1.6"); }
    SelectManager* Select() { return engine().Scenes().FindObjectOfType<SelectManager>(); }
    // Inside this class the name Button means this helper and hides the component type, which is
    // why the tests below write vn::Button for the component.
    static std::string Button(int n) { return "BtnSelect_0" + std::to_string(n); }
    static std::string Mark(int n) { return "Clear_0" + std::to_string(n); }
    static std::string Shut(int n) { return "Locked_0" + std::to_string(n); }
};

struct UnlockCase {
    std::set<int> cleared;
    std::set<int> buttons;
    std::set<int> marks;
};

class StageUnlocks : public StageSelect, public ::testing::WithParamInterface<UnlockCase> {};

// Each case checks all eight stages, so a button or mark that should not be there fails as well as
// one that is missing.
TEST_P(StageUnlocks, EveryClearedStageShowsItsMarkAndOpensTheNext) {
    const UnlockCase c = GetParam();
    Clear(c.cleared);
    ShowSelect();
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(Shown(Button(n)), c.buttons.count(n) == 1) << Button(n);
        EXPECT_EQ(Shown(Mark(n)), c.marks.count(n) == 1) << Mark(n);
        // A ticket is the exact opposite of a button: a stage shows one or the other, whatever its
        // clear mark says.
        EXPECT_EQ(Shown(Shut(n)), c.buttons.count(n) == 0) << Shut(n);
    }
}

// Stage 1 is open in every case, and a clear opens just the stage after it. A clear of 2 alone
// opens 1 and 3, so stage 2 has its mark but stays shut; a clear of 8 adds no button, since there
// is no ninth.
INSTANTIATE_TEST_SUITE_P(
    Clears, StageUnlocks,
    ::testing::Values(UnlockCase{{}, {1}, {}}, UnlockCase{{1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3}},
                      UnlockCase{
                          {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
                      UnlockCase{{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7}},
                      UnlockCase{{8}, {1}, {8}}, UnlockCase{{2}, {1, 3}, {2}}));

TEST_F(StageSelect, AClearedStageDoesNotOpenANextStageTheBuildLacks) {
    LeaveOutOfTheBuild({"Stage02"});
    Clear({1});
    ShowSelect();
    EXPECT_TRUE(Shown(Mark(1)));
    EXPECT_FALSE(Shown(Button(2)));
}

TEST_F(StageSelect, OnlyTheKeysPresenceCounts) {
    // An empty value still counts as cleared, because the key exists; stage 2 opens although
    // "Clear" was never stored.
    Store().SetString("ClearStage1", "");
    ShowSelect();
    EXPECT_TRUE(Shown(Button(2)));
}

TEST_F(StageSelect, AStageButtonLeadsToItsStageAndASecondPressDuringTheMoveDoesNothing) {
    Clear({1, 2});
    ShowSelect();
    // The point is taken while the select screen is at rest, so the later tap can go to the same
    // spot by position.
    const Vec2 first = PointOf(Button(1));
    Play("tap " + Button(3));
    EXPECT_EQ(Played("btn_tap"), 1);
    for (const auto& button : Select()->btn_select) {
        // Buttons of stages still shut are inactive and cannot be pressed, so only the visible
        // ones need their collider off.
        if (!button->ActiveInHierarchy()) continue;
        auto* collider = button->GetComponent<Collider2D>();
        ASSERT_NE(collider, nullptr) << button->Name();
        EXPECT_FALSE(collider->Enabled()) << button->Name();
    }
    EXPECT_FALSE(Select()->btn_home->GetComponent<Collider2D>()->Enabled());
    // Three kinds of target are tried during the move: another stage, Home and a shut ticket.
    // Stage 5 is shut because clears of 1 and 2 open no further than 3. The unchanged sound counts
    // show that none of them answered.
    TapAt(first);
    TapAt(PointOf("BtnHome"));
    TapAt(PointOf(Shut(5)));
    Play("until scene Stage03 4");
    EXPECT_EQ(Logged("SceneMove: loading"), 1);
    EXPECT_EQ(Played("btn_tap"), 1);
    EXPECT_EQ(Played("btn_cancel"), 0);
}

TEST_F(StageSelect, TwoStageButtonsPressedInOneFrameMakeOneMove) {
    Clear({1});
    ShowSelect();
    // Click goes past the colliders and no frame runs between the two calls, so the handler itself
    // has to refuse the second. The first one wins, and Stage02 loads.
    Find(Button(2))->GetComponent<vn::Button>()->Click();
    Find(Button(1))->GetComponent<vn::Button>()->Click();
    Play("until scene Stage02 4");
    EXPECT_EQ(Logged("SceneMove: loading"), 1);
}

struct ShutCase {
    std::set<int> cleared;
    std::set<std::string> not_built;
    int tapped;
    const char* line;
};

class ShutTickets : public StageSelect, public ::testing::WithParamInterface<ShutCase> {};

TEST_P(ShutTickets, ATapOnAShutStageShakesItsTicketPlaysTheRefusalAndSaysWhy) {
    const ShutCase c = GetParam();
    LeaveOutOfTheBuild(c.not_built);
    Clear(c.cleared);
    ShowSelect();
    GameObject* ticket = Find(Shut(c.tapped));
    ASSERT_NE(ticket, nullptr);
    // The resting place is kept before the tap; the sway is measured against it, and the ticket
    // must return to exactly this x.
    const Vec3 rest = ticket->transform.LocalPosition();
    Play("tap " + Shut(c.tapped));
    float widest = 0;
    // The largest distance over 30 frames is kept, because a single frame could catch the ticket
    // as it passes through the middle.
    for (int frame = 0; frame < 30; ++frame) {
        engine().Frame();
        widest = std::max(widest, std::abs(ticket->transform.LocalPosition().x - rest.x));
    }
    EXPECT_GT(widest, 5.f) << "shaking";
    EXPECT_EQ(ticket->transform.LocalPosition().y, rest.y);
    EXPECT_EQ(Played("btn_cancel"), 1);
    Play(std::string("expect text \"") + c.line + "\"\nwait 0.1");
    const float note_y = Find("LockedNote")->transform.Position().y;
    EXPECT_LT(note_y, rest.y) << "below the ticket";
    EXPECT_GT(note_y, rest.y - 170) << "above the next row's middle";
    EXPECT_EQ(ticket->transform.LocalPosition().x, rest.x) << "back where it was";
    // The line is still there at the start of this wait and gone at its end, so it neither
    // vanishes with the shaking nor stays for good.
    Play(std::string("expect text \"") + c.line + "\"\nwait 1.6");
    EXPECT_FALSE(Shown("LockedNote")) << "the line goes after a moment";
    EXPECT_EQ(Logged("SceneMove"), 0);
    EXPECT_TRUE(Shown(Shut(c.tapped)));
}

// The third case has stage 2 opened by a clear but left out of the build. In the fourth, stage 5
// is both locked and left out, and the build reason is the one shown.
INSTANTIATE_TEST_SUITE_P(Reasons, ShutTickets,
                         ::testing::Values(ShutCase{{}, {}, 2, SelectManager::kNotUnlocked},
                                           ShutCase{{1, 2, 3}, {}, 8, SelectManager::kNotUnlocked},
                                           ShutCase{{1}, {"Stage02"}, 2, SelectManager::kNotInBuild},
                                           ShutCase{{}, {"Stage05"}, 5, SelectManager::kNotInBuild}));

TEST_F(StageSelect, ASecondShutTicketTappedAtOnceShowsItsOwnReasonForTheFullTime) {
    LeaveOutOfTheBuild({"Stage03"});
    ShowSelect();
    // The second tap comes 1.5 s after the first, and the text is checked 1.2 s later, about 2.7 s
    // after the first tap. A timer left over from the first ticket would have hidden the line by
    // then. The last wait reaches about 2.2 s after the second tap, when the line must be gone.
    Play("tap " + Shut(2) + "\nwait 1.5\ntap " + Shut(3) + "\nwait 1.2");
    Play(std::string("expect text \"") + SelectManager::kNotInBuild + "\"");
    EXPECT_EQ(Played("btn_cancel"), 2);
    Play("wait 1\nexpect inactive LockedNote");
}

TEST_F(StageSelect, HomeGoesBackToTheTitle) {
    ShowSelect();
    Play("tap BtnHome\nuntil scene Title 4\nuntil active BtnStart 8");
    EXPECT_EQ(Logged("SceneMove: loading Title"), 1);
}

}  // namespace
}  // namespace vn::test
