#pragma once
#include <string>

namespace vn {

// One held use of an SDL part. The render backends and audio each hold the parts they need; a part is
// initialised by its first holder and shut down by its last, so two backends (or a window renderer
// next to the audio module) never pull SDL out from under each other. When nothing at all is left
// initialised, SDL_Quit frees SDL's own bookkeeping so leak checks stay clean.
class SdlContext {
  public:
    enum class Part { Video, Audio, Image, Mixer };

    explicit SdlContext(Part part);
    ~SdlContext();
    SdlContext(SdlContext&& other) noexcept;
    SdlContext& operator=(SdlContext&& other) noexcept;
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    bool Held() const { return held_; }
    // SDL's reason when the part could not be initialised, or (still held) when an optional decoder
    // such as PNG or Ogg is missing.
    const std::string& Error() const { return error_; }

    static int Holders(Part part);

    // SDL_mixer is linked only by the audio device's library, which gives the Mixer part its start
    // (false when it cannot start; `error` also set when it starts without an optional decoder) and
    // stop before holding it. Holding the Mixer part without them fails.
    using StartCall = bool (*)(std::string& error);
    using StopCall = void (*)();
    static void ProvideMixer(StartCall start, StopCall stop);

  private:
    void Release();

    Part part_;
    bool held_ = false;
    std::string error_;
};

}  // namespace vn
