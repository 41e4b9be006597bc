#pragma once
#include <functional>
#include <memory>
#include <string>

namespace vn {

class Input;
class RenderBackend;

// The events of an open window, fed into the engine's Input: what the engine needs of SDL's window
// without linking it. Only programs that show a window link its implementation (SdlWindow.h).
class WindowEvents {
  public:
    virtual ~WindowEvents() = default;
    // Drains every pending event. Called after Input::BeginFrame, before the frame's code runs.
    virtual void Pump() = 0;
    // Sleeps until an event is queued or `timeout_ms` passes.
    virtual void WaitForEvent(int timeout_ms) = 0;
    virtual bool QuitRequested() const = 0;
};

struct WindowRequest {
    std::string title;
    int width = 0, height = 0;
    Input* input = nullptr;
    std::function<void(bool paused)> on_pause_changed;  // focus lost or back
};

// An open window: its renderer, and its events, which must be dropped before the renderer.
struct OpenedWindow {
    std::unique_ptr<RenderBackend> renderer;
    std::unique_ptr<WindowEvents> events;
};

// Opens the window; an empty result (and one log line) when there is no display.
using WindowOpener = std::function<OpenedWindow(const WindowRequest&)>;

}  // namespace vn
