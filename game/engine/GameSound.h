#pragma once
#include <string>

namespace vn {

// The scenes' named sounds ("btn_tap", "upscreen", ...), played by name through the engine's audio
// the way the scenes' sound items are, beside the game's own sound manager and its channels. Every
// call does nothing when there is no engine.
class GameSound {
  public:
    static void PlaySE(const std::string& name);
    static void StopSE(const std::string& name);
    static bool IsPlayingSE(const std::string& name);
    static void StopFadeBGM(double seconds);
    static void PauseAll();
    static void ResumeAll();
};

}  // namespace vn
