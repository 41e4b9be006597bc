#pragma once
#include <string>

namespace vn {

// The scenes' named sounds ("btn_tap", "upscreen", "bgm", ...), all played through the sound
// manager, so music and effects have one path: a music stop reaches the music that plays, and an
// effect asked for twice in a frame plays once. Every call does nothing when there is no engine.
class GameSound {
  public:
    static void PlaySE(const std::string& name);
    static void StopSE(const std::string& name);
    static void PlayBGM(const std::string& name);
    static void StopFadeBGM(double seconds);
    // The music playing now (paused included), or empty.
    static std::string PlayingBGM();
    // Around the app going to the background.
    static void PauseAll();
    static void ResumeAll();
    // Around a full-screen ad: everything pauses while it shows; afterwards it plays on only when
    // the player's switch ("MUTESETTING") has sound on, else it stays paused until the switch does.
    static void PauseForAd();
    static void RestoreAfterAd();
};

}  // namespace vn
