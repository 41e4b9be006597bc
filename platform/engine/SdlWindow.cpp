/*
 * Opens an SDL window and connects its events to the Input in the request. The renderer is created
 * first, because the event object's callbacks hold a reference to it, both to turn window
 * coordinates into logical ones and to ask for a redraw.
 */
#include "platform/engine/SdlWindow.h"

#include <SDL.h>

#include "platform/input/SdlInputSource.h"
#include "platform/render/WindowRenderer.h"

namespace vn {

namespace {

class SdlWindowEvents : public WindowEvents {
  public:
    SdlWindowEvents(Input& input, RenderBackend& renderer, std::function<void(bool)> on_pause_changed)
        : source_(input, [&renderer](float x, float y) { return renderer.WindowToLogical(x, y); }) {
        source_.on_pause_changed = std::move(on_pause_changed);
        // Window events (exposed, resized, render targets reset) may have taken the picture away.
        source_.on_other_event = [&renderer](const SDL_Event& event) {
            if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
                event.type == SDL_RENDER_DEVICE_RESET)
                renderer.RedrawNextFrame();
        };
    }

    void Pump() override { source_.Pump(); }
    void WaitForEvent(int timeout_ms) override { source_.WaitForEvent(timeout_ms); }
    bool QuitRequested() const override { return source_.QuitRequested(); }

  private:
    SdlInputSource source_;
};

}  // namespace

OpenedWindow OpenSdlWindow(const WindowRequest& request) {
    OpenedWindow window;
    window.renderer = WindowRenderer::Open(request.title, request.width, request.height);
    // Returning an empty pair makes Engine::Init fail; a renderer opened without an Input is
    // destroyed on the way out.
    if (!window.renderer || !request.input) return {};
    // The reference stays valid when the caller moves the unique_ptr, since the renderer itself
    // stays put.
    window.events =
        std::make_unique<SdlWindowEvents>(*request.input, *window.renderer, request.on_pause_changed);
    return window;
}

}  // namespace vn
