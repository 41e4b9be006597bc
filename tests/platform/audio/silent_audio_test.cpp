/*
 * Drives SilentAudio through time with explicit Update calls and checks when clips end. What
 * counts is the time between updates, added up per channel while it is not paused, against the
 * length of the clip's WAV file. No real time passes, so the results do not depend on the
 * machine's speed.
 */
#include "platform/audio/SilentAudio.h"
#include "tests/platform/audio/AudioTest.h"
#include "tests/platform/render/ScopedEnv.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The silent backend on a clock the test turns by hand.
class SilentAudioTest : public FileTest {
  protected:
    SilentAudioTest() {
        WriteSineWav(scratch / "se" / "beep.wav", 0.5);
        WriteSineWav(scratch / "bgm" / "jingle.wav", 2.0);
        WriteSineWav(scratch / "bgm" / "theme.wav", 1.0);
        // Sets the starting point of the clock, so the times in the tests count from 0.
        audio.Update(0);
    }

    // Built before the constructor body writes the WAV files, so clips must be looked up when
    // played, not when the backend is made.
    SilentAudio audio{scratch.Path().string()};
};

TEST_F(SilentAudioTest, AClipPlaysForItsFileLength) {
    audio.ChannelPlay(0, "beep", false, 1);
    audio.ChannelPlay(1, "beep", true, 1);
    audio.Update(0.25);
    EXPECT_TRUE(audio.ChannelIsPlaying(0));
    // Reaching the exact length already ends the clip, and its name is cleared with it.
    audio.Update(0.5);
    EXPECT_FALSE(audio.ChannelIsPlaying(0));
    EXPECT_EQ(audio.ChannelClip(0), "");
    audio.Update(30);
    EXPECT_TRUE(audio.ChannelIsPlaying(1)) << "a looping clip goes on";
}

TEST_F(SilentAudioTest, PausedTimeDoesNotCount) {
    audio.ChannelPlay(0, "beep", false, 1);
    audio.Update(0.25);
    audio.ChannelPause(0);
    audio.Update(10);
    audio.ChannelResume(0);
    // 0.25 s before the pause and 0.125 s after it make 0.375 of 0.5 s; the 9.75 s in between are
    // left out.
    audio.Update(10.125);
    EXPECT_TRUE(audio.ChannelIsPlaying(0));
    audio.Update(10.25);
    EXPECT_FALSE(audio.ChannelIsPlaying(0)) << "0.25 + 0.25 seconds heard";
}

TEST_F(SilentAudioTest, MusicThatDoesNotLoopEndsWithItsFile) {
    const int music = AudioBackend::kMusicChannel;
    audio.ChannelPlay(music, "jingle", false, 1);
    audio.Update(1.5);
    EXPECT_EQ(audio.CurrentMusic(), "jingle");
    audio.Update(2.0);
    EXPECT_EQ(audio.CurrentMusic(), "");

    audio.ChannelPlay(music, "theme", true, 1);
    audio.Update(100);
    EXPECT_EQ(audio.CurrentMusic(), "theme");
    audio.ChannelPlay(music, "jingle", false, 1);
    EXPECT_EQ(audio.CurrentMusic(), "jingle") << "a new track replaces the old one";
}

TEST_F(SilentAudioTest, ClockGoingBackwardsChangesNothing) {
    audio.ChannelPlay(0, "beep", false, 1);
    audio.Update(0.25);
    // The step back adds nothing, and the next one is measured from 0.1: 0.25 + 0.2 = 0.45 s, just
    // short of the beep's 0.5.
    audio.Update(0.1);
    audio.Update(0.3);
    EXPECT_TRUE(audio.ChannelIsPlaying(0)) << "0.25 + 0.2 seconds heard";
}

}  // namespace
}  // namespace vn::test
