#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/engine/EngineWindow.h"
#include "platform/task/TaskScheduler.h"

namespace vn {

class AudioBackend;
class HttpClient;
class Input;
class PhysicsWorld;
class PointerDispatcher;
class RenderBackend;
class SettingsStore;
class UiRenderer;

enum class VideoMode {
    Window,     // a real window (the game)
    Offscreen,  // no window; frames are drawn only when a screenshot asks for one
};

struct EngineOptions {
    std::string content_dir;  // the packaged data folder
    std::string data_dir;     // the user's data folder: database, settings, logs
    VideoMode video = VideoMode::Offscreen;
    bool fixed_step = true;  // headless: a virtual clock stepping `step` seconds per frame
    double step = 1.0 / 60;
    std::optional<std::uint64_t> seed;  // the random source's seed; unset = random
    bool audio = true;                  // false: the silent backend
    // The sound card's backend (DeviceAudio.h's CreateAudio), given by the programs that link it;
    // `audio` without it plays silently and says so.
    std::function<std::unique_ptr<AudioBackend>(const std::string& sound_root_dir)> audio_device;
    // The window (SdlWindow.h's OpenSdlWindow), given by the programs that link it; VideoMode::Window
    // without it fails Init with one log line.
    WindowOpener open_window;
    std::string window_title = "varnelo";
    int window_width = 405;
    int window_height = 720;
    // On the virtual clock: how long (real time) a frame may wait for the downloads in flight to finish;
    // 0 = one step. Longer makes a run against a quick server repeat frame for frame.
    double http_wait_seconds = 0;
    std::string settings_file = "settings.json";
    std::string log_file = "logs/varnelo.log";
};

// Owns every facility and runs the frame:
// poll input -> pointer notifications -> Start/Update -> HTTP poll -> tasks -> main-thread queue ->
// physics (bodies, contacts) -> LateUpdate (tweens) -> audio -> render -> end of frame (destroys,
// scene loads).
class Engine {
  public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // Creates the window or the offscreen surface, audio, HTTP, the settings store and the log file,
    // and installs them as the current ones. False (with a log line) when a window was asked for and
    // none can be opened.
    bool Init();

    void Frame();
    // Frames until the window is closed or RequestQuit is called.
    void Run();
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    // Raises OnApplicationPause on every component (window focus, or a test).
    void SetPaused(bool paused);

    // Draws the current state now, even offscreen, and saves it as a PNG.
    bool Screenshot(const std::string& png_path);

    const EngineOptions& Options() const { return options_; }
    SceneManager& Scenes() { return *scenes_; }
    SceneLoader& Loader() { return *loader_; }
    GameClock& Clock() { return clock_; }
    TaskScheduler& Tasks() { return tasks_; }
    Input& GetInput() { return *input_; }
    PhysicsWorld& Physics() { return *physics_; }
    PointerDispatcher& Pointer() { return *pointer_; }
    RenderBackend* Renderer() { return renderer_.get(); }
    UiRenderer& Ui() { return *ui_; }
    AudioBackend& Audio() { return *audio_; }
    HttpClient& Http() { return *http_; }
    SettingsStore& Settings() { return *settings_; }

    // Called once per frame right after input is polled (the headless player's recorder listens here).
    std::function<void()> on_input_polled;

  private:
    void Render();

    EngineOptions options_;
    GameClock clock_;
    TaskScheduler tasks_;
    std::unique_ptr<SceneLoader> loader_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<PointerDispatcher> pointer_;
    std::unique_ptr<RenderBackend> renderer_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<WindowEvents> window_events_;
    std::chrono::steady_clock::time_point last_ticks_;
    bool quit_ = false;
    bool initialised_ = false;
};

// Where the packaged data and the user's data live when nothing is given on the command line.
std::string DefaultContentDir();
std::string DefaultDataDir();

}  // namespace vn
