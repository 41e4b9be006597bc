// Stage 1's sound as the player hears it: every effect and the music go through the sound manager,
// so a stop reaches the music that plays and a sound asked for twice at once is heard once.
#include "game/presentation/SoundManager.h"
#include "game/stages/Manager01.h"
#include "platform/audio/SilentAudio.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

// The two steps every stage's clear runs, one after the other.
Task ClearSequence(Manager01& game) {
    co_await game.PreStageClear();
    co_await game.StageClear();
}

class StageSoundTest : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        Boot();
        Play("start Stage01\nuntil text \"夜の待合室\" 10");
        game_ = Controller<Manager01>();
        ASSERT_NE(game_, nullptr);
        ReadToEnd();
        Back();
    }
    std::string Music() { return engine().Audio().CurrentMusic(); }

    Manager01* game_ = nullptr;
};

TEST_F(StageSoundTest, ACloseUpPlaysItsSoundOnce) {
    engine().Audio().ClearRecentlyPlayed();
    Tap("Rooms/Room0/Sc00_Bag");
    Play("wait 0.5");
    EXPECT_EQ(game_->up_screen->now_up, "Sc00_Bag");
    EXPECT_EQ(Played("upscreen"), 1);
}

TEST_F(StageSoundTest, TheStageMusicIsOverByTheClearPanel) {
    EXPECT_EQ(Music(), "bgm");
    game_->StartTask(ClearSequence(*game_), "ClearSequence");
    Play("until active BtnClear 10\nwait 2");  // the panel has come up in full
    EXPECT_EQ(Music(), "");
}

struct LeaveCase {
    const char* button;
    const char* scene;
    const char* music;  // what plays once there
};

TEST_F(StageSoundTest, LeavingTheStageLeavesItsMusicBehind) {
    for (const LeaveCase& c :
         {LeaveCase{"BtnTitle", "Title", "title"}, LeaveCase{"BtnSelect", "Select", ""}}) {
        SCOPED_TRACE(c.button);
        Play("start Stage01\nuntil text \"夜の待合室\" 10");
        ReadToEnd();
        Back();
        EXPECT_EQ(Music(), "bgm");
        Play(std::string("tap BtnMenuShow\nwait 0.5\ntap ") + c.button + "\nuntil scene " + c.scene +
             " 10\nwait 1");
        EXPECT_EQ(Music(), c.music);
    }
}

TEST_F(StageSoundTest, TheMenusSoundSwitchSilencesTheGameAndIsKept) {
    auto& audio = static_cast<SilentAudio&>(engine().Audio());
    const int music = SoundManager::BGM_CHANNEL;
    Play("tap BtnMenuShow\nwait 0.5\nexpect text \"サウンド：オン\"\ntap BtnSound\nwait 0.1");
    Play("expect pref MUTESETTING ON\nexpect text \"サウンド：オフ\"");
    EXPECT_FLOAT_EQ(audio.ChannelVolume(music), 0);
    EXPECT_EQ(Music(), "bgm") << "silenced, still going";
    Play("tap BtnSound\nwait 0.1\nexpect pref MUTESETTING OFF\nexpect text \"サウンド：オン\"");
    EXPECT_GT(audio.ChannelVolume(music), 0);
}

}  // namespace
}  // namespace vn::test
