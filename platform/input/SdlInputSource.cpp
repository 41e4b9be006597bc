/*
 * Translates SDL events into calls on an Input, with window positions mapped to logical pixels on
 * the way. Pump hands each queued event to Handle, which consumes it or passes it to
 * on_other_event. The mouse and the fingers share one primary pointer: each press checks the
 * other's state first, so mouse_held_ and pointer_finger_ are never both set. A pause cancels
 * whatever is held before on_pause_changed runs.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace vn {

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_s:
            return Key::S;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInputSource::SdlInputSource(Input& input, Mapper window_to_logical)
    : input_(input), map_(std::move(window_to_logical)) {
    // So the phone's back key arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // On failure events_ready_ stays false, so Pump does nothing and the destructor does not shut
    // down a subsystem this object never started.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("input: SDL events unavailable, no input will arrive: ") + SDL_GetError());
        return;
    }
    events_ready_ = true;
}

SdlInputSource::~SdlInputSource() {
    if (events_ready_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInputSource::Pump() {
    if (!events_ready_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void SdlInputSource::WaitForEvent(int timeout_ms) {
    if (!events_ready_) {
        // The wait still takes its time without events, so a loop paced by it does not spin.
        SDL_Delay(Uint32(timeout_ms));
        return;
    }
    SDL_WaitEventTimeout(nullptr, timeout_ms);
}

void SdlInputSource::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_requested_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(true);
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(false);
                    return;
                case SDL_WINDOWEVENT_LEAVE:
                    // While a press is held the pointer stays present, so a drag can continue
                    // outside the window.
                    if (!mouse_held_ && !pointer_finger_) input_.PointerLeave();
                    return;
                default:
                    // Other window events, such as resizes, leave both switches and reach
                    // on_other_event.
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL's copies of finger events; the fingers themselves are handled below.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // A release counts only when its press was taken. If a finger had the pointer at the
            // press, or a pause has already cancelled it, the release is ignored.
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (pointer_finger_) return;  // a finger has the pointer
                mouse_held_ = true;
                input_.PointerDown(map_(float(event.button.x), float(event.button.y)));
            } else if (mouse_held_) {
                mouse_held_ = false;
                input_.PointerUp(map_(float(event.button.x), float(event.button.y)));
            }
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || pointer_finger_) return;
            input_.PointerMove(map_(float(event.motion.x), float(event.motion.y)));
            return;
        case SDL_FINGERDOWN:
            FingerDown(event);
            return;
        case SDL_FINGERMOTION:
            FingerMove(event);
            return;
        case SDL_FINGERUP:
            FingerUp(event);
            return;
        case SDL_TEXTINPUT:
            input_.TypeText(event.text.text);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyOf(event.key.keysym.sym)) {
                if (event.type == SDL_KEYUP)
                    input_.KeyUp(*key);
                else if (!event.key.repeat)
                    input_.KeyDown(*key);
                // A known key is consumed even when it was a repeat and nothing was passed on;
                // other keys go to on_other_event.
                return;
            }
            break;
        default:
            break;
    }
    if (on_other_event) on_other_event(event);
}

std::optional<Vec2> SdlInputSource::FingerPosition(const SDL_Event& event) const {
    // Fingers come as 0..1 of their window; the mapper wants window pixels.
    SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID);
    if (!window) window = SDL_GetKeyboardFocus();
    if (!window) {
        Log::Warn("input: finger event with no window to place it in; dropped");
        return std::nullopt;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // Without a size every finger would land on the same window pixel.
    if (w <= 0 || h <= 0) {
        Log::Warn("input: finger event on a window of no size; dropped");
        return std::nullopt;
    }
    // On a window 800 wide, x 0.5 becomes window pixel 400 before mapping.
    return map_(event.tfinger.x * float(w), event.tfinger.y * float(h));
}

void SdlInputSource::FingerDown(const SDL_Event& event) {
    // SDL's copies of mouse events as touches; the mouse itself is handled above.
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    // The position comes before any state changes, so a dropped finger gets no id and its later
    // moves and release are ignored too.
    const auto position = FingerPosition(event);
    if (!position) return;
    // The smallest free id, so the first finger is 0 as games expect.
    const auto taken = [this](int candidate) {
        for (auto& [finger, used] : finger_ids_)
            if (used == candidate) return true;
        return false;
    };
    // With ids 0 and 2 in use the new finger gets 1; an id is free again once its finger lifts.
    int id = 0;
    while (taken(id)) ++id;
    finger_ids_[event.tfinger.fingerId] = id;
    input_.TouchDown(id, *position);
    // The pointer does not pass to a finger already down when its own finger lifts. It stays free
    // until the next finger or mouse press takes it.
    if (!mouse_held_ && !pointer_finger_) {
        pointer_finger_ = event.tfinger.fingerId;
        input_.PointerDown(*position);
    }
}

void SdlInputSource::FingerMove(const SDL_Event& event) {
    auto it = finger_ids_.find(event.tfinger.fingerId);
    if (it == finger_ids_.end()) return;
    const auto position = FingerPosition(event);
    if (!position) return;
    input_.TouchMove(it->second, *position);
    if (pointer_finger_ == event.tfinger.fingerId) input_.PointerMove(*position);
}

void SdlInputSource::FingerUp(const SDL_Event& event) {
    auto it = finger_ids_.find(event.tfinger.fingerId);
    if (it == finger_ids_.end()) return;
    // Copied out first, because erasing the entry invalidates the iterator. The entry goes before
    // the position lookup, so the id is freed even when that fails.
    const int id = it->second;
    finger_ids_.erase(it);
    const bool drives_pointer = pointer_finger_ == event.tfinger.fingerId;
    if (drives_pointer) pointer_finger_.reset();
    const auto position = FingerPosition(event);
    if (!position) {
        // Still end it, or the touch and the press would be held for ever.
        input_.TouchCancel(id);
        if (drives_pointer) input_.PointerCancel();
        return;
    }
    input_.TouchUp(id, *position);
    if (drives_pointer) input_.PointerUp(*position);
}

void SdlInputSource::CancelTouches() {
    // Once the map is cleared, late motion or release events for these fingers find no id and do
    // nothing.
    for (auto& [finger, id] : finger_ids_) input_.TouchCancel(id);
    finger_ids_.clear();
    if (pointer_finger_) {
        pointer_finger_.reset();
        input_.PointerCancel();
    }
}

void SdlInputSource::SetPaused(bool paused) {
    // Losing focus and going to the background can both arrive for one interruption. Only the
    // first changes anything, so the callback runs once per change, and either kind of return ends
    // the pause.
    if (paused == paused_) return;
    paused_ = paused;
    // Fingers on a window that went away never come up; nor does a held mouse button.
    if (paused) {
        CancelTouches();
        if (mouse_held_) {
            mouse_held_ = false;
            input_.PointerCancel();
        }
    }
    // Runs last, so on a pause the callback already finds the touches cancelled and the pointer
    // released.
    if (on_pause_changed) on_pause_changed(paused);
}

}  // namespace vn
