// The hint menu of stage 1: the offer over a locked hint or answer, what each end of the video
// unlocks, the second hint that the first one's unlock opens, and the menu following the player's
// progress to the next step.
#include "tests/game/hint/HintStageTest.h"

namespace vn::test {
namespace {

// These are fragments looked up with find, so the sentences around them may change freely. The
// first two belong to step 1 and kHint2 to step 2.
constexpr const char* kHint1 = "一枚だけ浮いているタイル";
constexpr const char* kAnswer1 = "タイルの下の紙切れを拾おう";
constexpr const char* kHint2 = "切符売り場のいすの上に";

class HintMenu : public HintStageTest {
  protected:
    // The stage is entered here with the network settings of that moment. A test that changes
    // network_ must therefore run TearDown and SetUp again for the change to count.
    void SetUp() override {
        HintStageTest::SetUp();
        EnterStage(network_);
    }
    // Expects a locked hint, and leaves the menu open on the unlocked one. The 1.5 s wait in Watch
    // outlasts the one-second video.
    void UnlockHint() {
        OpenMenu();
        Watch();
    }
    // Solves step 1, which moves the stage from hint number 1 to 2. The menu must be closed first,
    // since the taps go to the room behind it; the two steps back leave the close view of the
    // tile.
    void PickUpTheFirstScrap() {
        Tap("Rooms/Room0/Sc00_Tile");
        Tap("St01_Paper_01");
        Play("until text \"紙切れを手に入れた\" 5");
        ReadToEnd();
        Back();
        Back();
    }

    std::vector<std::string> network_;  // the ad network's settings for the next SetUp
};

TEST_F(HintMenu, ALockedHintShowsTheOfferAndNothingElse) {
    OpenMenu();
    EXPECT_TRUE(Shown("Hint/MovieWindow"));
    EXPECT_FALSE(Shown("Hint/View0"));
    EXPECT_TRUE(Shown("Hint/Tab0/Selected"));
    EXPECT_FALSE(Shown("Hint/Tab1/BtnHint2")) << "the second hint waits for the first one's unlock";
    EXPECT_FALSE(Shown("Hint/Tab2/BtnAnswer")) << "no answer before its hint";
    // The state names what the video on offer would unlock: "Hint01" on the hint tab, "Answer" on
    // the answer tab.
    EXPECT_EQ(Menu().movie_ads_state, "Hint01");
    EXPECT_NE(LabelText(0).find(kHint1), std::string::npos) << "the text waits under the offer";
}

TEST_F(HintMenu, EachEndOfTheVideoUnlocksOnlyOnSuccess) {
    struct Case {
        const char* name;
        std::vector<std::string> network;
        bool close_early;
        bool unlocked;
        bool no_video_note;
    };
    const Case cases[] = {
        {"watched to the end", {}, false, true, false},
        {"closed early", {}, true, false, false},
        {"failed to play", {"AD_REWARDED_FAIL_DISPLAYS=1"}, false, false, true},
        {"no video in stock", {"AD_REWARDED_FILL=0"}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network_ = c.network;
        // The framework has already run SetUp once with an empty network_, so each case takes that
        // down and enters the stage anew with its own settings. The unlock of the first case must
        // not carry over, as the later ones expect a locked hint. The last case is taken down by
        // the framework.
        TearDown();
        SetUp();
        OpenMenu();
        Tap("BtnHintYes");
        // The close button has to be pressed before the wait, while the video still runs; after
        // its second is over the reward would already be earned.
        if (c.close_early) Tap("AdClose");
        Play("wait 1.5");
        // Unlocked takes the minimum over all rows with that hint number, so 1 means that every
        // one of them is unlocked. It gives -1 when there is no such row.
        EXPECT_EQ(Unlocked("is_hint", 1), c.unlocked ? 1 : 0);
        EXPECT_EQ(Unlocked("is_hint", 2), 0) << "only the current step's hint number";
        EXPECT_EQ(Shown("Hint/View0"), c.unlocked);
        EXPECT_EQ(Shown("Hint/MovieWindow"), !c.unlocked) << "the offer stays until a video unlocks";
        EXPECT_EQ(Shown("Hint/AdNG"), c.no_video_note);
        EXPECT_EQ(Shown("Hint/Tab2/BtnAnswer"), c.unlocked);
        EXPECT_EQ(Shown("Hint/Tab1/BtnHint2"), c.unlocked);
        // The unlock is also kept in the settings, beside the database column. The fallback is
        // "lock", so a key never written reads the same as a locked one.
        EXPECT_EQ(engine().Settings().GetString("Hint1_0", "lock"), c.unlocked ? "unlock" : "lock");
    }
}

TEST_F(HintMenu, AVideoClosedEarlyLeavesTheNextShowHeardOnce) {
    OpenMenu();
    Tap("BtnHintYes");
    Tap("AdClose");
    // The listener of the closed show is still registered. If the next show added another beside
    // it, one reward would be heard twice; the count of 0 at the end shows that a finished show
    // leaves none behind.
    EXPECT_EQ(Ads().onRewardHandler.Count(), 1u) << "an early close reports nothing";
    // The next video needs a tenth of a second to load, so the pause makes sure that it is in
    // stock.
    Play("wait 0.5");
    Watch();
    EXPECT_EQ(Unlocked("is_hint", 1), 1);
    EXPECT_EQ(Ads().onRewardHandler.Count(), 0u);
}

TEST_F(HintMenu, TheAnswerIsOfferedOnceTheHintIsUnlockedAndShownAfterItsVideo) {
    UnlockHint();
    EXPECT_NE(LabelText(0).find(kHint1), std::string::npos);
    Tap("BtnAnswer");
    EXPECT_TRUE(Shown("Hint/MovieWindow"));
    EXPECT_EQ(Menu().movie_ads_state, "Answer");
    Watch();
    EXPECT_EQ(Unlocked("is_answer", 1), 1);
    EXPECT_TRUE(Shown("Hint/View2"));
    EXPECT_NE(LabelText(2).find(kAnswer1), std::string::npos);
    Tap("BtnHint");
    EXPECT_TRUE(Shown("Hint/View0")) << "both stay unlocked";
}

TEST_F(HintMenu, TheSecondHintShowsThePackagedTextOnceTheFirstIsUnlocked) {
    UnlockHint();
    Tap("BtnHint2");
    EXPECT_TRUE(Shown("Hint/View1"));
    EXPECT_NE(LabelText(1).find("運賃表"), std::string::npos);
}

TEST_F(HintMenu, DecliningTheOfferShowsItAgain) {
    OpenMenu();
    Tap("BtnHintNo");
    EXPECT_TRUE(Shown("Hint/MovieWindow"));
    EXPECT_FALSE(Shown("AdClose")) << "no video was shown";
    Tap("BtnHintMenuClose");
    EXPECT_FALSE(Shown("Hint/Card"));
}

TEST_F(HintMenu, SolvingAStepMovesTheMenuToTheNextHintLocked) {
    UnlockHint();
    Tap("BtnHintMenuClose");
    PickUpTheFirstScrap();
    OpenMenu();
    // The new step brings a locked hint although the step before was unlocked. Its text is already
    // in the label under the offer, as it was for step 1.
    EXPECT_EQ(Model().hint_no, 2);
    EXPECT_TRUE(Shown("Hint/MovieWindow"));
    EXPECT_FALSE(Shown("Hint/View0"));
    EXPECT_FALSE(Shown("Hint/Tab2/BtnAnswer"));
    EXPECT_NE(LabelText(0).find(kHint2), std::string::npos);
    EXPECT_TRUE(Shown("Hint/Tab1/BtnHint2")) << "the second hint is the stage's, not the step's";
}

TEST_F(HintMenu, AnUnlockOutlivesTheScene) {
    UnlockHint();
    Tap("BtnHintMenuClose");
    // Starting the stage again builds new controllers, so a hint shown without an offer can only
    // come from what was stored.
    Play("start Stage01\nuntil text \"夜の待合室\" 10");
    ReadToEnd();
    Back();
    Play("wait 1");
    OpenMenu();
    EXPECT_TRUE(Shown("Hint/View0"));
    EXPECT_FALSE(Shown("Hint/MovieWindow"));
    EXPECT_TRUE(Shown("Hint/Tab2/BtnAnswer"));
    EXPECT_TRUE(Shown("Hint/Tab1/BtnHint2"));
}

}  // namespace
}  // namespace vn::test
