// The title: what the ending seen last leaves on it, the star show, the two buttons and the way one
// press leaves the scene, the policy link, and the title loaded beside the server check.
#include <algorithm>
#include <set>

#include "game/app/MainController.h"
#include "game/engine/TitleManager.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/TweenAlpha.h"
#include "tests/game/engine/FlowTest.h"

namespace vn::test {
namespace {

// The tests share this fixture. ShowTitle has to run before Title(), which searches the loaded
// scenes on each call and keeps no pointer, so it stays right after a scene change.
class TitleFlow : public FlowTest {
  protected:
    // Starts the title and waits until its buttons have faded in.
    void ShowTitle(int ending) {
        // A negative ending writes nothing, so the title meets a store without the key; a stored 0
        // is a separate case with the same expected result.
        if (ending >= 0) Store().SetInt("ending", ending);
        Play("start Title\nuntil active BtnPolicy 8");
    }
    TitleManager* Title() { return engine().Scenes().FindObjectOfType<TitleManager>(); }
    // Counts the entries that can be seen: an empty or dead reference is skipped before it is
    // used, and an object under an inactive parent does not count.
    int ShownCount(const std::vector<Ref<GameObject>>& objects) {
        return int(std::count_if(objects.begin(), objects.end(),
                                 [](const Ref<GameObject>& o) { return o && o->ActiveInHierarchy(); }));
    }
};

struct EndingCase {
    int ending;  // -1: never stored
    int silhouettes;
    bool stars;
};

class TitleEndings : public TitleFlow, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(TitleEndings, TheEndingSeenLastDecidesSilhouettesAndStars) {
    const EndingCase c = GetParam();
    ShowTitle(c.ending);
    ASSERT_NE(Title(), nullptr);
    EXPECT_EQ(ShownCount(Title()->title_silhouette), c.silhouettes);
    bool any_star = false;
    // The loop stops at the first star. Where no star is expected it runs through all 840 frames,
    // so their absence is tested over that whole span and not at one moment.
    for (int frame = 0; frame < 60 * 14 && !any_star; ++frame) {
        engine().Frame();
        any_star = ShownCount(Title()->title_star) > 0;
    }
    EXPECT_EQ(any_star, c.stars);
    EXPECT_EQ(Store().GetString("title_events"), "title");
    EXPECT_EQ(Store().GetString("use_terminal"), "smartphone");
    EXPECT_EQ(engine().Audio().CurrentMusic(), "title");
}

// With no ending stored and with 0 the title is bare. Ending 1 brings five silhouettes and no
// stars, ending 2 four silhouettes and the stars, and 7 stands for a number with no picture of its
// own, which must also leave the title bare.
INSTANTIATE_TEST_SUITE_P(Endings, TitleEndings,
                         ::testing::Values(EndingCase{-1, 0, false}, EndingCase{0, 0, false},
                                           EndingCase{1, 5, false}, EndingCase{2, 4, true},
                                           EndingCase{7, 0, false}));

TEST_F(TitleFlow, AfterTheSecondEndingStarPairsLightInTheThreePatternsInTurn) {
    ShowTitle(2);
    TitleManager* title = Title();
    ASSERT_EQ(title->title_star.size(), 10u);
    // A star lights when it comes on or its fade starts over; lightings a few frames apart are one batch.
    std::vector<std::set<int>> batches;
    // These two hold each star's state from the frame before, so that a lighting can be told from
    // a star that merely stays on.
    std::vector<bool> was(10, false);
    std::vector<float> alpha(10, 0);
    // Starting far below zero makes the first lighting open a batch even at frame 0, since 0 -
    // (-100) is more than 3. Otherwise batches.back() would be called on an empty vector.
    int last = -100;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        engine().Frame();
        for (int i = 0; i < 10; ++i) {
            GameObject* star = title->title_star[i].Get();
            const bool on = star->ActiveInHierarchy();
            const float a = star->GetComponent<TweenAlpha>()->Value();
            // A falling alpha is the normal fade and does not count. A rise of more than 0.01
            // within one frame means the fade began again on a star that never went off, which the
            // active flag alone would miss.
            if (on && (!was[i] || a > alpha[i] + 0.01f)) {
                // The gap is measured from the latest lighting, not from the start of the batch.
                // After a lighting at frame 100, one at 103 joins the batch and one at 104 opens a
                // new one.
                if (frame - last > 3) batches.emplace_back();
                batches.back().insert(i);
                last = frame;
            }
            was[i] = on;
            alpha[i] = a;
        }
    }
    // This check must come before the resize, which would pad a short list with empty sets. On a
    // longer list the resize cuts off the later turns.
    ASSERT_GE(batches.size(), 12u);
    batches.resize(12);
    // Pattern 0 runs longer than the 6 s between patterns, so its last pair meets pattern 1's first.
    const std::vector<std::set<int>> expected = {{0, 1}, {2, 3}, {4, 5},       {6, 7}, {2, 3, 8, 9}, {6, 7},
                                                 {0, 1}, {8, 9}, {4, 5, 6, 7}, {8, 9}, {4, 5},       {0, 1}};
    EXPECT_EQ(batches, expected);
}

TEST_F(TitleFlow, StartLeadsToThePrologueAndASecondPressDuringTheMoveDoesNothing) {
    ShowTitle(0);
    // The position is taken while the button is still shown, because the row hides on the press
    // and the later taps must land where the button stood.
    const Vec2 select = PointOf("BtnSelect");
    Play("tap BtnStart");
    EXPECT_EQ(Played("btn_start"), 1);
    EXPECT_FALSE(Shown("BtnStart")) << "the button row hides at once";
    EXPECT_FALSE(Shown("BtnPolicy"));
    EXPECT_FALSE(Title()->boot_end) << "the train stays away once a button is pressed";
    TapAt(select);
    TapAt(select);
    Play("until scene Opening 4");
    // The first count covers a move to any scene and the second names the target. Both being 1
    // proves that the taps on the other button started no load of their own.
    EXPECT_EQ(Logged("SceneMove: loading"), 1);
    EXPECT_EQ(Logged("SceneMove: loading Opening"), 1);
    EXPECT_EQ(Played("btn_start"), 1);
}

TEST_F(TitleFlow, SelectLeadsToTheStageSelect) {
    ShowTitle(1);
    Play("tap BtnSelect\nuntil scene Select 4\nexpect active BtnSelect_01");
    EXPECT_EQ(Logged("SceneMove: loading Select"), 1);
}

TEST_F(TitleFlow, TapsOnThePictureDoNothing) {
    ShowTitle(1);
    // Both points lie on the picture, away from the buttons. The half second gives a wrongly
    // started move time to show itself.
    Play("tap 360 640\ntap 150 560\nwait 0.5\nexpect scene Title\nexpect active BtnStart");
    EXPECT_EQ(Logged("SceneMove"), 0);
}

TEST_F(TitleFlow, ThePolicyButtonOpensThePrivacyPageAndLeavesTheTitleAsItWas) {
    ShowTitle(0);
    // The record belongs to the class and not to this title, so it is emptied first and the count
    // below covers this tap alone.
    UrlOpener::ClearRecord();
    Play("tap BtnPolicy\nwait 0.2\nexpect scene Title\nexpect active BtnStart");
    ASSERT_EQ(UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(UrlOpener::Opened().front(), MainController::PRIVASY_URL());
}

TEST_F(TitleFlow, APolicyLinkThatIsNoWebPageIsRecordedButNeverOpened) {
    ShowTitle(0);
    UrlOpener::ClearRecord();
    // The link is replaced on the running title before the tap, so the press has to use the
    // field's current value.
    Title()->policy_url = "file:///etc/passwd";
    Play("tap BtnPolicy\nwait 0.2\nexpect scene Title");
    // The record counts requests and not opened pages, so its size is 1 here too. Only the log
    // line tells that the link was refused.
    ASSERT_EQ(UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(Logged("is no web or mail link; not opened"), 1);
}

TEST_F(TitleFlow, TheTrainPassesNowAndThenWhileTheTitleWaits) {
    ShowTitle(0);
    // At one train per 10 s at most, 120 s allow 12. The lower bound asks only that some train
    // passes, which leaves the exact times open.
    Play("wait 120");
    EXPECT_GT(Played("comm_train"), 0);
    EXPECT_LE(Played("comm_train"), 12) << "at most one train every 10 s";
}

TEST_F(TitleFlow, BesideTheServerCheckTheTitleHidesTheCheckScenesLoadingText) {
    Play("start ServerCheck\nuntil scene Title 2\nuntil active BtnPolicy 8");
    ASSERT_NE(Title(), nullptr);
    ASSERT_NE(Title()->server_check.Get(), nullptr);
    EXPECT_FALSE(Shown("LoadingLabel"));
    EXPECT_EQ(Store().GetString("title_events"), "title");
    // The tap waits until AppInitBg is gone, so the press meets the title with nothing of the
    // start-up picture left over it.
    Play("until inactive AppInitBg 8\ntap BtnStart\nuntil scene Opening 4");
    EXPECT_EQ(engine().Scenes().GetSceneByName("ServerCheck"), nullptr) << "the move leaves both scenes";
}

}  // namespace
}  // namespace vn::test
