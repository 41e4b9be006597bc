/*
 * Counts the holders of each SDL part in one process-wide table guarded by a mutex. A context on
 * an unheld part starts it, and releasing the last holder stops it; one that failed to start holds
 * nothing and is not counted. The mixer is reached through two function pointers, which have to be
 * registered before a Mixer context is made.
 */
#include "platform/render/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <mutex>
#include <utility>

namespace vn {

namespace {

// Held while Start and Stop run, mixer calls included, so a mixer call that makes an SdlContext
// would deadlock.
std::mutex g_mutex;
// Indexed by the value of Part, so another part needs a larger array.
std::array<int, 4> g_holders{};
SdlContext::StartCall g_mixer_start = nullptr;
SdlContext::StopCall g_mixer_stop = nullptr;

int& HoldersOf(SdlContext::Part part) {
    return g_holders[static_cast<std::size_t>(part)];
}

struct StartResult {
    bool started = true;
    std::string error;  // set when not started, or when started without an optional decoder
};

StartResult Start(SdlContext::Part part) {
    switch (part) {
        case SdlContext::Part::Video:
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {false, SDL_GetError()};
            return {};
        case SdlContext::Part::Audio:
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {false, SDL_GetError()};
            return {};
        case SdlContext::Part::Image:
            // SVG is built into SDL_image; without PNG the SVG art still loads.
            if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return {true, IMG_GetError()};
            return {};
        case SdlContext::Part::Mixer: {
            if (!g_mixer_start) return {false, "SDL_mixer is not linked into this program"};
            StartResult result;
            result.started = g_mixer_start(result.error);
            return result;
        }
    }
    return {false, "unknown SDL part"};
}

void Stop(SdlContext::Part part) {
    switch (part) {
        case SdlContext::Part::Video:
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            break;
        case SdlContext::Part::Audio:
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            break;
        case SdlContext::Part::Image:
            IMG_Quit();
            break;
        case SdlContext::Part::Mixer:
            if (g_mixer_stop) g_mixer_stop();
            break;
    }
}

bool NothingHeld() {
    for (int n : g_holders)
        if (n > 0) return false;
    return true;
}

}  // namespace

SdlContext::SdlContext(Part part) : part_(part) {
    std::lock_guard lock(g_mutex);
    int& holders = HoldersOf(part_);
    if (holders == 0) {
        StartResult result = Start(part_);
        error_ = std::move(result.error);
        // Leaving before the count goes up keeps held_ false: the destructor stops nothing, and
        // the next context tries to start the part again.
        if (!result.started) return;
    }
    ++holders;
    held_ = true;
}

SdlContext::~SdlContext() {
    Release();
}

// The source gives up its use, so the holder count stays as it is.
SdlContext::SdlContext(SdlContext&& other) noexcept
    : part_(other.part_), held_(std::exchange(other.held_, false)), error_(std::move(other.error_)) {}

SdlContext& SdlContext::operator=(SdlContext&& other) noexcept {
    if (this != &other) {
        // The old use is released first. If both contexts hold the same part, its count goes from
        // 2 to 1 and the part keeps running.
        Release();
        part_ = other.part_;
        held_ = std::exchange(other.held_, false);
        error_ = std::move(other.error_);
    }
    return *this;
}

void SdlContext::Release() {
    if (!held_) return;
    // Cleared at once, so a repeated Release cannot lower the count twice.
    held_ = false;
    std::lock_guard lock(g_mutex);
    if (--HoldersOf(part_) > 0) return;
    Stop(part_);
    // Other code (the input source's event subsystem) may still hold parts of SDL we never saw.
    if (NothingHeld() && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlContext::ProvideMixer(StartCall start, StopCall stop) {
    std::lock_guard lock(g_mutex);
    g_mixer_start = start;
    g_mixer_stop = stop;
}

int SdlContext::Holders(Part part) {
    std::lock_guard lock(g_mutex);
    return HoldersOf(part);
}

}  // namespace vn
