// Stage 2 through the real scene: what it starts with, the character's silent variant, and the
// interlude's timing from the last clear text to the clear panel.
#include "game/stages/Manager02.h"
#include "platform/ui/Panel.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

class Stage02Test : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        BuildConfig::SetCommandLine({"SetupLoadType=Local", "HintLoadType=Local"});
        Play("start Boot\nuntil scene Title 30\nstart Stage02\nuntil text \"待合室にもどってきた\" 10");
        game_ = Controller<Manager02>();
        ASSERT_NE(game_, nullptr);
    }
    void PastIntro() {
        ReadToEnd();
        Back();
    }
    float Alpha(const std::string& path) {
        GameObject* o = engine().Scenes().FindObject(path);
        return o ? o->GetComponent<Panel>()->alpha : -1;
    }

    Manager02* game_ = nullptr;
};

TEST_F(Stage02Test, TheBoxFromStageOneIsHeldUnselectedAndWithoutThePickupsCloseUp) {
    EXPECT_EQ(Holding(*game_->item, "item_box_01"), 1);
    EXPECT_EQ(game_->item->ItemState(), "");
    EXPECT_FALSE(game_->item_get_flg);
    EXPECT_EQ(game_->up_screen->now_up, "TextUp");
}

// Giving the box through the silent variant once wrote "OPEN" where the tap writes "USED".
TEST_F(Stage02Test, TheSilentVariantRecordsTheCutBoxAsUsedLikeTheTap) {
    PastIntro();
    game_->ItemSelect(0);
    ASSERT_NE(game_->item->ItemState().find("item_box_01"), std::string::npos);
    game_->UseCharaSub();
    EXPECT_EQ(Stat("St02_CutBox"), "USED");
    EXPECT_EQ(game_->use_box_flg, 1);
    EXPECT_EQ(Holding(*game_->item, "item_box_01"), 0);
}

TEST_F(Stage02Test, TheSilentVariantDoesNothingWithoutOneOfItsItems) {
    PastIntro();
    game_->UseCharaSub();
    EXPECT_EQ(Stat("St02_CutBox"), "");
    EXPECT_EQ(game_->up_screen->now_up, "");
    EXPECT_EQ(Holding(*game_->item, "item_box_01"), 1);
}

TEST_F(Stage02Test, TheInterludeShowsEachPictureForFourSecondsAndTheCurtainCoversItBeforeTheClearPanel) {
    PastIntro();
    // As after the last clear text.
    game_->clear_flg_2 = true;
    game_->UpscreenShow("TextUp", UpscreenMode::Upscreen);
    game_->TextShow("Clear", 4);
    ReadToEnd();
    // From the back press: 2 s of the stage's music fading under the curtain, 2 s for the curtain to
    // rise on the first picture, 4 s a picture, then the curtain falls before the panel.
    Play("tap BtnBack\nwait 1");
    EXPECT_TRUE(Shown("Cameras/MainCamera/Bloom")) << "the bloom goes with the stage's screens";
    EXPECT_GT(Alpha("Fade2"), 0.25f) << "the curtain falls while the music fades";
    Play("wait 5");
    EXPECT_FALSE(Shown("Cameras/MainCamera/Bloom"));
    EXPECT_EQ(game_->screen->now_screen, 4);
    EXPECT_FLOAT_EQ(Alpha("Fade2"), 0);
    EXPECT_FLOAT_EQ(Alpha("Rooms/Interlude/Picture1"), 1);
    EXPECT_FLOAT_EQ(Alpha("Rooms/Interlude/Picture2"), 0);
    Play("wait 4");
    EXPECT_FLOAT_EQ(Alpha("Rooms/Interlude/Picture1"), 0);
    EXPECT_FLOAT_EQ(Alpha("Rooms/Interlude/Picture2"), 1);
    Play("wait 4");
    EXPECT_FLOAT_EQ(Alpha("Rooms/Interlude/Picture2"), 0);
    EXPECT_FLOAT_EQ(Alpha("Rooms/Interlude/Picture3"), 1);
    Play("wait 3.5");
    EXPECT_GT(Alpha("Fade2"), 0.6f) << "the curtain falls over the last picture";
    Play("expect inactive BtnClear\nwait 2\nuntil active BtnClear 10\nexpect pref ClearStage2 Clear");
    EXPECT_FLOAT_EQ(Alpha("Fade2"), 1);
}

}  // namespace
}  // namespace vn::test
