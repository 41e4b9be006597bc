#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/core/Math.h"

union SDL_Event;

namespace vn {

class Input;

// Feeds SDL's event queue into an Input: the left mouse button as the primary pointer, fingers as
// touches (the first finger also drives the pointer while no mouse button is down), the keys the game
// reads (Escape and the phone's back key both as Key::Escape), quit, and focus changes as pauses.
class SdlInputSource {
  public:
    // Window pixel (origin top-left) to logical pixel (origin bottom-left): RenderBackend::WindowToLogical.
    using Mapper = std::function<Vec2(float window_x, float window_y)>;

    SdlInputSource(Input& input, Mapper window_to_logical);
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Drains every pending event. Call after Input::BeginFrame, before the frame's code runs.
    void Pump();
    void Handle(const SDL_Event& event);
    // Sleeps until an event is queued or `timeout_ms` passes, leaving the event for Pump.
    void WaitForEvent(int timeout_ms);

    bool QuitRequested() const { return quit_requested_; }
    // true when the window loses focus (the engine raises OnApplicationPause), false when it is back.
    std::function<void(bool paused)> on_pause_changed;
    // Everything this class does not consume (window resizes for the renderer, ...).
    std::function<void(const SDL_Event&)> on_other_event;

  private:
    void FingerDown(const SDL_Event& event);
    void FingerMove(const SDL_Event& event);
    void FingerUp(const SDL_Event& event);
    std::optional<Vec2> FingerPosition(const SDL_Event& event) const;
    void SetPaused(bool paused);
    void CancelTouches();

    Input& input_;
    Mapper map_;
    bool events_ready_ = false;
    bool quit_requested_ = false;
    bool paused_ = false;
    bool mouse_held_ = false;
    std::map<std::int64_t, int> finger_ids_;  // SDL finger id -> our touch id
    std::optional<std::int64_t> pointer_finger_;
};

}  // namespace vn
