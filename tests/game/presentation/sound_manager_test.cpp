/*
 * Drives SoundManager on an engine with the silent backend, so what each channel holds can be read
 * back without a sound device. The fixture writes its own WAV files, collects log lines and steps
 * time in whole frames. Effects asked for with playSE wait in a queue that the frames empty into
 * the effect channels, while music has a channel to itself. Tests therefore make a call, run some
 * frames, and then look at the channels, the list of started sounds or the log. Most get the
 * manager through Manager(), which also runs its first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/app/MainController.h"
#include "game/ads/AdSdk.h"
#include "game/ads/VideoAds.h"
#include "game/presentation/SoundManager.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

namespace fs = std::filesystem;

// A silent 8-bit mono WAV of the given length: the silent backend plays it for exactly that long.
void WriteWav(const fs::path& path, double seconds) {
    constexpr std::uint32_t kRate = 8000;
    // One byte per sample, so the sample count is also the size of the data in bytes: 0.5 s gives
    // 4000.
    const auto samples = std::uint32_t(std::lround(seconds * kRate));
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the host's byte order, and RIFF is little-endian, so the files are valid
    // on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 36 bytes of headers plus the samples, 4036 for 0.5 s.
    u32(36 + samples);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate);  // bytes per second
    u16(1);      // block align
    u16(8);      // bits
    out.write("data", 4);
    u32(samples);
    // Unsigned 8-bit samples rest at 0x80; zero bytes would be the lowest level, not silence.
    const std::vector<char> silence(samples, char(0x80));
    out.write(silence.data(), std::streamsize(silence.size()));
}

// Pads to two digits: 3 gives "fx03", 15 gives "fx15".
std::string Fx(int n) {
    return "fx" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// The engine on a sound folder of its own: "tap" (0.5 s) and fx00..fx15 (2 s each) as effects,
// "bgm" and "title" as music, so every length a test counts on is known.
class SoundManagerTest : public test::EngineFixture {
  protected:
    EngineOptions Options() override {
        EngineOptions o = EngineFixture::Options();
        content_ = test::FreshTempDir("sound_content");
        WriteWav(content_ / "sound/se/tap.wav", 0.5);
        WriteWav(content_ / "sound/se/serif_tap.wav", 0.5);
        // Two seconds far outlast the sixteen frames (about 0.27 s) in which a test fills the
        // channels, so the first effect is still sounding when the last one is asked for.
        for (int i = 0; i < 16; ++i) WriteWav(content_ / "sound/se" / (Fx(i) + ".wav"), 2);
        WriteWav(content_ / "sound/bgm/bgm.wav", 10);
        WriteWav(content_ / "sound/bgm/title.wav", 10);
        o.content_dir = content_.string();
        return o;
    }

    void SetUp() override {
        EngineFixture::SetUp();
        listener_ =
            Log::AddListener([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
    }

    void TearDown() override {
        // The listener captures this fixture, so it is removed before anything is torn down. The
        // content folder goes last, after the engine fixture has finished with it.
        Log::RemoveListener(listener_);
        EngineFixture::TearDown();
        fs::remove_all(content_);
    }

    // The manager as the game gets it, after its first frame (the bundles are loaded by then).
    SoundManager& Manager() {
        // Only the first call spends a frame; later ones return the cached pointer and leave a
        // test's timing alone.
        if (!manager_) {
            manager_ = SoundManager::Instance();
            Frames(1);
        }
        return *manager_;
    }

    // The cast is unchecked and holds only as long as the fixture's engine runs on the silent
    // backend.
    SilentAudio& Audio() { return static_cast<SilentAudio&>(engine().Audio()); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine().Frame();
    }
    // Sixty frames make a second. Rounding matters when a step is a difference: (1.9 - 1.5) * 60
    // comes out just under 24 in floating point and would be cut to 23.
    void Seconds(double s) { Frames(int(std::lround(s * 60))); }

    // What the effect channels hold right now, busy channels only.
    std::vector<std::string> EffectsPlaying() {
        std::vector<std::string> clips;
        for (int ch = 0; ch < SoundManager::SE_CHANNEL_NUM; ++ch)
            if (Audio().ChannelIsPlaying(ch)) clips.push_back(Audio().ChannelClip(ch));
        return clips;
    }
    // Gives the lowest effect channel holding the clip, or -1. It does not ask whether the channel
    // is still playing.
    int ChannelOf(const std::string& clip) {
        for (int ch = 0; ch < SoundManager::SE_CHANNEL_NUM; ++ch)
            if (Audio().ChannelClip(ch) == clip) return ch;
        return -1;
    }
    // Entries read "se/name" or "bgm/name", one for each start, so the count tells a restart from
    // a sound that simply went on.
    int Starts(const std::string& entry) {
        const auto played = Audio().RecentlyPlayed();
        return int(std::count(played.begin(), played.end(), entry));
    }
    float MusicVolume() { return Audio().ChannelVolume(SoundManager::BGM_CHANNEL); }
    bool MusicPlaying() { return Audio().ChannelIsPlaying(SoundManager::BGM_CHANNEL); }
    int LinesWith(const std::string& text) {
        return int(std::count_if(lines_.begin(), lines_.end(),
                                 [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    fs::path content_;
    SoundManager* manager_ = nullptr;
    std::vector<std::string> lines_;
    int listener_ = 0;
};

TEST_F(SoundManagerTest, TheSameEffectThreeTimesInOneFramePlaysOnce) {
    SoundManager& sound = Manager();
    sound.playSE("tap");
    sound.playSE("tap");
    sound.playSE("tap");
    // Repeats are dropped when they are asked for, not when the queue is emptied: no frame has run
    // since the three calls.
    EXPECT_EQ(sound.RequestQueue().size(), 1u);
    Frames(5);
    EXPECT_EQ(Starts("se/tap"), 1);
    EXPECT_EQ(EffectsPlaying(), std::vector<std::string>{"tap"});
}

TEST_F(SoundManagerTest, OneWaitingEffectStartsPerFrameInTheOrderAskedFor) {
    SoundManager& sound = Manager();
    for (int i = 0; i < 3; ++i) sound.playSE(Fx(i));
    for (int started = 1; started <= 3; ++started) {
        Frames(1);
        // The clips last 2 s, so none ends during these three frames and the number playing equals
        // the number started.
        EXPECT_EQ(EffectsPlaying().size(), std::size_t(started));
    }
    EXPECT_EQ(Audio().RecentlyPlayed(), (std::vector<std::string>{"se/fx00", "se/fx01", "se/fx02"}));
}

TEST_F(SoundManagerTest, TheSixteenthSimultaneousEffectIsDropped) {
    SoundManager& sound = Manager();
    for (int i = 0; i < 16; ++i) sound.playSE(Fx(i));
    // One request is taken per frame, so sixteen frames empty the queue. The last request finds
    // the effect channels full and is discarded.
    Frames(16);
    EXPECT_EQ(EffectsPlaying().size(), std::size_t(SoundManager::SE_CHANNEL_NUM));
    EXPECT_TRUE(sound.RequestQueue().empty());
    EXPECT_EQ(ChannelOf("fx15"), -1);
    EXPECT_FALSE(MusicPlaying()) << "an effect took the music's channel";

    // Dropped, not kept: once channels are free again it still does not come.
    Seconds(2.5);
    EXPECT_TRUE(EffectsPlaying().empty());
    EXPECT_EQ(Starts("se/fx15"), 0);
}

TEST_F(SoundManagerTest, StoppingAnEffectSilencesItsChannelsAndDropsItsWaitingRequest) {
    SoundManager& sound = Manager();
    sound.playSE("fx00");
    sound.playSE("fx01");
    // A single frame starts fx00 and leaves fx01 in the queue, so the two stops below meet one
    // sounding effect and one that is still waiting.
    Frames(1);
    sound.stopSE("fx00");
    sound.stopSE("fx01");
    Frames(3);
    EXPECT_TRUE(EffectsPlaying().empty());
    EXPECT_EQ(Starts("se/fx01"), 0);

    sound.playSE("fx02");
    sound.playSE("fx03");
    // The same split again, so that stopSEAll has to clear both the channels and the queue.
    Frames(1);
    sound.stopSEAll();
    Frames(3);
    EXPECT_TRUE(EffectsPlaying().empty());
    EXPECT_EQ(Starts("se/fx03"), 0);
}

TEST_F(SoundManagerTest, AMissingNameLogsOnceAndPlaysNothing) {
    SoundManager& sound = Manager();
    sound.playSE("nothing_here");
    Frames(1);
    // The first request has already been handled by a frame, so the queue's check for repeats
    // cannot be what keeps the log to one line.
    sound.playSE("nothing_here");
    EXPECT_TRUE(sound.playBGM("no_music"));  // waits for a bundle that might still bring it
    // Ten frames leave the waiting music request time to be looked at again and again; it must
    // still log just once.
    Frames(10);
    EXPECT_EQ(LinesWith("nothing_here"), 1);
    EXPECT_EQ(LinesWith("no_music"), 1);
    EXPECT_TRUE(Audio().RecentlyPlayed().empty());
    EXPECT_FALSE(MusicPlaying());
}

TEST_F(SoundManagerTest, MusicAlreadyPlayingIsNotRestarted) {
    SoundManager& sound = Manager();
    // The result tells whether the call led to a request: false for an empty name and for a track
    // already playing, true otherwise.
    EXPECT_FALSE(sound.playBGM(""));
    EXPECT_TRUE(sound.playBGM("bgm"));
    Frames(30);
    EXPECT_FALSE(sound.playBGM("bgm"));
    Frames(1);
    EXPECT_EQ(Starts("bgm/bgm"), 1);

    EXPECT_TRUE(sound.playBGM("title"));
    // Music changes within the call itself, without waiting for a frame as effects do.
    EXPECT_EQ(Audio().ChannelClip(SoundManager::BGM_CHANNEL), "title");
    EXPECT_EQ(sound.LastBgm(), "title");
}

TEST_F(SoundManagerTest, MusicStoppedComesBackWhenPlayedAgain) {
    SoundManager& sound = Manager();
    sound.playBGM("bgm");
    Frames(1);
    sound.stopBGM();
    Frames(1);
    EXPECT_FALSE(MusicPlaying());
    EXPECT_TRUE(sound.playBGM("bgm"));
    Frames(1);
    EXPECT_TRUE(MusicPlaying());

    sound.stopFadeBGM(0.5);
    Seconds(1);
    EXPECT_FALSE(MusicPlaying());
    // Takes no name and starts the last track again, even after a fade has ended it. With the two
    // playBGM calls this makes three starts.
    sound.rePlayBGM();
    Frames(1);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(Starts("bgm/bgm"), 3);
}

TEST_F(SoundManagerTest, MusicAskedForBeforeTheManagerStartedBeginsOnceItHas) {
    // Taken directly instead of through Manager(), whose extra frame would start the manager
    // before the music is asked for.
    SoundManager* sound = SoundManager::Instance();
    EXPECT_TRUE(sound->playBGM("title"));
    // The request was accepted but is only held so far; the frames below let the manager start and
    // carry it out.
    EXPECT_FALSE(MusicPlaying());
    Frames(2);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(Audio().ChannelClip(SoundManager::BGM_CHANNEL), "title");
    EXPECT_EQ(LinesWith("_playBGM()title"), 1);
}

// The points in volume_at must be in rising order of time, because the test advances by the
// difference between neighbours.
struct FadeCase {
    const char* name;
    std::function<void(SoundManager&)> start;
    std::vector<std::pair<double, float>> volume_at;  // seconds after the start, music volume
};

class SoundManagerFadeTest : public SoundManagerTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(SoundManagerFadeTest, MusicVolumeFollowsTheFadeLinearly) {
    SoundManager& sound = Manager();
    GetParam().start(sound);
    double elapsed = 0;
    for (const auto& [at, volume] : GetParam().volume_at) {
        Seconds(at - elapsed);
        elapsed = at;
        // A 2 s fade moves by 1/120, about 0.008, per frame and a 1 s fade by 0.017, so the
        // tolerance allows for being one frame off.
        EXPECT_NEAR(MusicVolume(), volume, 0.02) << "at " << at << " s";
    }
}

// Half a second into a 2 s fade the volume is 0.5 / 2 = 0.25 on the way in and 1 - 0.25 = 0.75 on
// the way out. The fade-out is sampled only up to 1.9 s; its end, where the music stops, has a
// test of its own.
INSTANTIATE_TEST_SUITE_P(
    Fades, SoundManagerFadeTest,
    ::testing::Values(
        FadeCase{"FadeIn",
                 [](SoundManager& s) { s.playFadeBGM("bgm", 2); },
                 {{0.5, 0.25f}, {1, 0.5f}, {1.5, 0.75f}, {2.5, 1}, {4, 1}}},
        FadeCase{"FadeOut",
                 [](SoundManager& s) {
                     s.playBGM("bgm");
                     s.stopFadeBGM(2);
                 },
                 {{0.5, 0.75f}, {1, 0.5f}, {1.5, 0.25f}, {1.9, 0.05f}}},
        FadeCase{"ZeroLengthFadeIn", [](SoundManager& s) { s.playFadeBGM("bgm", 0); }, {{0.1, 1}, {1, 1}}},
        FadeCase{"ClipVolumeAfterTheFade",
                 [](SoundManager& s) {
                     s.playFadeBGM("bgm", 1);
                     // Set while the fade is under way, the clip volume does not scale the ramp:
                     // at 0.5 s the volume is 0.5, not 0.2. It takes hold once the fade is over.
                     s.SetBGMClip(0.4f);
                 },
                 {{0.5, 0.5f}, {1.5, 0.4f}}}),
    [](const ::testing::TestParamInfo<FadeCase>& c) { return std::string(c.param.name); });

TEST_F(SoundManagerTest, AFadeOutEndsInSilenceAndAnotherTrackCancelsIt) {
    SoundManager& sound = Manager();
    sound.playBGM("bgm");
    sound.stopFadeBGM(2);
    Seconds(2);
    // One frame past the 2 s, so the check does not hang on which frame finishes the fade.
    Frames(1);
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FALSE(sound.IsFadeStopping);

    sound.playBGM("bgm");
    sound.stopFadeBGM(2);
    Seconds(1);
    EXPECT_TRUE(sound.playBGM("title"));
    // The cancelled fade had one second left. Three seconds outlast it, so a fade still at work
    // would have stopped or quietened the new track by now.
    Seconds(3);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(Audio().ChannelClip(SoundManager::BGM_CHANNEL), "title");
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
}

struct VolumeCase {
    const char* name;
    std::function<void(SoundManager&)> set;
    int channel;  // the effect channel (0) or the music's
    float volume;
};

class SoundManagerVolumeTest : public SoundManagerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundManagerVolumeTest, ChannelVolumeIsVolumeTimesTheClipsFactor) {
    SoundManager& sound = Manager();
    // Applied before either sound is asked for, so the volumes must be picked up when the sounds
    // start.
    GetParam().set(sound);
    sound.playBGM("bgm");
    // The only effect in the test, so it takes channel 0, and its 0.5 s keeps it there through the
    // two frames.
    sound.playSE("tap");
    Frames(2);
    EXPECT_FLOAT_EQ(Audio().ChannelVolume(GetParam().channel), GetParam().volume);
}

// Volume and factor multiply: 0.5 * 0.5 gives 0.25 for the effect. A negative factor is held at 0,
// and mute gives 0 whatever the volume is.
INSTANTIATE_TEST_SUITE_P(
    Volumes, SoundManagerVolumeTest,
    ::testing::Values(
        VolumeCase{"NegativeMusicFactorIsZero", [](SoundManager& s) { s.setDefaultVolumeBGM("bgm", -0.5f); },
                   SoundManager::BGM_CHANNEL, 0},
        VolumeCase{"MusicFactor", [](SoundManager& s) { s.setDefaultVolumeBGM("bgm", 0.5f); },
                   SoundManager::BGM_CHANNEL, 0.5f},
        VolumeCase{"EffectFactor", [](SoundManager& s) { s.setDefaultVolumeSE("tap", 0.25f); }, 0, 0.25f},
        VolumeCase{"EffectVolumeAndFactor",
                   [](SoundManager& s) {
                       s.volumeSE.vol = 0.5f;
                       s.setDefaultVolumeSE("tap", 0.5f);
                   },
                   0, 0.25f},
        VolumeCase{"EffectsMuted", [](SoundManager& s) { s.volumeSE.mute = true; }, 0, 0},
        VolumeCase{"MusicMuted", [](SoundManager& s) { s.volumeBGM.mute = true; }, SoundManager::BGM_CHANNEL,
                   0},
        VolumeCase{"MusicVolume", [](SoundManager& s) { s.volumeBGM.vol = 0.5f; }, SoundManager::BGM_CHANNEL,
                   0.5f}),
    [](const ::testing::TestParamInfo<VolumeCase>& c) { return std::string(c.param.name); });

// A full-screen ad: the ad layer mutes when it opens and unmutes when it is dismissed.
TEST_F(SoundManagerTest, EverythingWaitsOutAFullScreenAdAndGoesOnWhereItWas) {
    SoundManager& sound = Manager();
    sound.playBGM("bgm");
    sound.playSE("fx00");
    Frames(1);
    Seconds(1);  // fx00 has a second left

    sound.MuteOn();
    // The second call finds nothing left to pause. The logged count of 2 stands for the music and
    // fx00, and it appears once.
    sound.MuteOn();
    EXPECT_EQ(LinesWith("停止したサウンド数2"), 1);
    sound.playSE("fx01");  // a button under the ad
    Frames(1);
    const int fx00 = ChannelOf("fx00");
    const int fx01 = ChannelOf("fx01");
    ASSERT_NE(fx00, -1);
    ASSERT_NE(fx01, -1) << "asked for during the ad, it starts paused";
    // Longer than either effect lasts, so a clip whose time ran on during the pause would be
    // finished by now.
    Seconds(5);
    for (int ch : {fx00, fx01, int(SoundManager::BGM_CHANNEL)})
        EXPECT_TRUE(Audio().ChannelIsPaused(ch)) << ch;

    sound.MuteOff();
    EXPECT_TRUE(Audio().ChannelIsPaused(fx00)) << "the resume waits for the next frame";
    Frames(1);
    for (int ch : {fx00, fx01, int(SoundManager::BGM_CHANNEL)})
        EXPECT_FALSE(Audio().ChannelIsPaused(ch)) << ch;
    EXPECT_FALSE(sound.IsPause());

    // Counted from the resume, fx00 had 1 s left and is over, while fx01 began paused with its
    // full 2 s and has 0.8 s to go.
    Seconds(1.2);
    EXPECT_EQ(EffectsPlaying(), std::vector<std::string>{"fx01"}) << "fx00 played out its last second";
    EXPECT_TRUE(MusicPlaying());
}

// The player's sound switch: silence at once, kept in the settings store, and not undone by an ad.
TEST_F(SoundManagerTest, TheSoundSwitchSilencesAtOnceAndKeepsTheChoice) {
    SettingsStore& store = *SettingsStore::Current();
    SoundManager& sound = Manager();
    sound.playBGM("bgm");
    sound.playSE("fx00");
    Frames(1);
    const int fx00 = ChannelOf("fx00");
    ASSERT_NE(fx00, -1);

    sound.SetSoundOn(false);
    // The key records muting, not sound, so switching the sound off stores "ON". The volume checks
    // that follow run without a frame in between.
    EXPECT_EQ(store.GetString("MUTESETTING"), "ON");
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    EXPECT_FLOAT_EQ(Audio().ChannelVolume(fx00), 0) << "an effect already sounding goes quiet too";
    sound.playSE("fx01");
    // An ad opening and closing while the sound is off, with fx01 still waiting in the queue.
    sound.MuteOn();
    sound.MuteOff();
    Frames(2);
    EXPECT_FLOAT_EQ(Audio().ChannelVolume(ChannelOf("fx01")), 0);
    EXPECT_FLOAT_EQ(MusicVolume(), 0) << "the resume after an ad keeps the player's choice";
    EXPECT_TRUE(MusicPlaying()) << "silenced, not stopped";

    sound.SetSoundOn(true);
    EXPECT_EQ(store.GetString("MUTESETTING"), "OFF");
    // The channels kept running at volume 0, so switching back on only has to restore their
    // volumes.
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
    EXPECT_FLOAT_EQ(Audio().ChannelVolume(fx00), 1);
}

TEST_F(SoundManagerTest, AStoredSoundOffHoldsFromTheStart) {
    // Stored before the manager is first asked for, so that it finds the choice when it starts.
    SettingsStore::Current()->SetString("MUTESETTING", "ON");
    SoundManager& sound = Manager();
    EXPECT_FALSE(sound.SoundOn());
    sound.playBGM("bgm");
    Frames(1);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
}

// The game's own shortcuts and the interstitial use the manager, not the engine's audio.
TEST_F(SoundManagerTest, ShortcutsShareTheQueueAndTheInterstitialPausesThroughTheManager) {
    SoundManager& sound = Manager();
    MainController::PlaySE_UI_btn();
    // The second press falls in the same frame as the first and is dropped by the manager's queue,
    // which shows that the shortcut goes through it.
    MainController::PlaySE_UI_btn();
    Frames(2);
    EXPECT_EQ(Starts("se/serif_tap"), 1);
    EXPECT_NE(ChannelOf("serif_tap"), -1);

    sound.playBGM("bgm");
    Frames(1);
    AdNetwork& network = AdSdk::Network();
    network.SetSdkKey("test-key");
    network.Initialize({});
    // The waits here and after the ads object is fetched give the network time to initialize and
    // an interstitial time to load; the assertion below ends the test if none is ready.
    Seconds(1);
    VideoAds& ads = *VideoAds::Instance();
    Seconds(2);
    ASSERT_TRUE(ads.isAvailable_Interstitial());
    VideoAds::InterstitialShow();
    Frames(1);
    EXPECT_TRUE(sound.IsPause());
    EXPECT_TRUE(Audio().ChannelIsPaused(SoundManager::BGM_CHANNEL));
    // The ad's own display time plus a small margin for closing it and for the resume, which comes
    // a frame later.
    Seconds(network.Settings().interstitial.show_seconds + 0.2);
    EXPECT_FALSE(sound.IsPause());
    EXPECT_TRUE(MusicPlaying());
}

// The keep-one-instance step: the first manager stays for the whole run, later copies give way.
TEST_F(SoundManagerTest, TheFirstManagerOutlivesItsSceneAndACopyLeavesItsChannelsAlone) {
    SceneManager& scenes = engine().Scenes();
    // The effect volume of 0.5 differs from the full volume the other tests start with, so finding
    // it later shows that the manager in use was built from this JSON.
    const nlohmann::json scene = {
        {"objects",
         {{{"name", "Sound"},
           {"components",
            {{{"type", "SoundManager"}, {"fields", {{"volumeSE", {{"vol", 0.5}, {"mute", false}}}}}}}}}}}};
    auto first = engine().Loader().BuildFromJson("first", scene);
    ASSERT_TRUE(first.ok) << first.error;
    Scene* opening = scenes.CreateScene("Opening");
    GameObject* owner = opening->AddRoot(std::move(first.roots.front()));
    Frames(1);
    SoundManager* sound = SoundManager::Instance();
    ASSERT_EQ(sound->Owner(), owner);
    // The manager's object has left Opening by the end of its first frame. Without that move,
    // unloading Opening below would take the manager and its sounds with it.
    EXPECT_EQ(owner->GetScene(), scenes.PersistentScene());
    EXPECT_FLOAT_EQ(sound->volumeSE.vol, 0.5f);

    sound->playSE("fx00");
    sound->playBGM("bgm");
    Frames(1);
    auto copy = engine().Loader().BuildFromJson("copy", scene);
    ASSERT_TRUE(copy.ok) << copy.error;
    // The copy arrives while the first manager is sounding. Its removal must not stop channels,
    // since both would address the same ones.
    scenes.CreateScene("Stage01")->AddRoot(std::move(copy.roots.front()));
    scenes.UnloadSceneAsync("Opening");
    Frames(2);
    EXPECT_EQ(scenes.FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_EQ(EffectsPlaying(), std::vector<std::string>{"fx00"});
    EXPECT_TRUE(MusicPlaying());
}

}  // namespace
}  // namespace vn
