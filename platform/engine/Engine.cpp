#include "platform/engine/Engine.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderBackend.h"
#include "platform/resources/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiRenderer.h"

namespace vn {

namespace {
Engine* g_engine = nullptr;
const Color kClearColor = Color::FromHex(0x101820);
}  // namespace

std::string DefaultContentDir() {
    if (const char* env = std::getenv("VARNELO_CONTENT"); env && *env) return env;
    // An installed app keeps its content beside it: <prefix>/bin/varnelo, <prefix>/share/varnelo/content.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "varnelo" / "content";
        if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
#ifdef VN_CONTENT_DIR
    if (std::filesystem::is_directory(VN_CONTENT_DIR)) return VN_CONTENT_DIR;
#endif
    return "content";
}

std::string DefaultDataDir() {
    if (const char* env = std::getenv("XDG_DATA_HOME"); env && *env) return std::string(env) + "/varnelo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/varnelo";
    return "varnelo-data";
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (options_.content_dir.empty()) options_.content_dir = DefaultContentDir();
    if (options_.data_dir.empty()) options_.data_dir = DefaultDataDir();
    loader_ = std::make_unique<SceneLoader>(options_.content_dir);
    scenes_ = std::make_unique<SceneManager>(*loader_);
    input_ = std::make_unique<Input>();
    physics_ = std::make_unique<PhysicsWorld>();
    pointer_ = std::make_unique<PointerDispatcher>(*input_);
    ui_ = std::make_unique<UiRenderer>();
    http_ = std::make_unique<HttpClient>();
    g_engine = this;
    Time::SetCurrent(&clock_);
    TaskScheduler::SetCurrent(&tasks_);
    SceneManager::SetCurrent(scenes_.get());
    Input::SetCurrent(input_.get());
    PhysicsWorld::SetCurrent(physics_.get());
    HttpClient::SetCurrent(http_.get());
    Resources::SetRoot(options_.content_dir);
}

Engine::~Engine() {
    // Scenes go first: their components may still talk to audio, HTTP and settings on the way out.
    scenes_.reset();
    window_events_.reset();
    if (settings_) settings_->Save();
    if (SettingsStore::Current() == settings_.get()) SettingsStore::SetCurrent(nullptr);
    http_.reset();
    if (AudioBackend::Current() == audio_.get()) AudioBackend::SetCurrent(nullptr);
    audio_.reset();
    ui_.reset();
    renderer_.reset();
    if (g_engine == this) g_engine = nullptr;
    if (Time::Current() == &clock_) Time::SetCurrent(nullptr);
    if (TaskScheduler::Current() == &tasks_) TaskScheduler::SetCurrent(nullptr);
    SceneManager::SetCurrent(nullptr);
    Input::SetCurrent(nullptr);
    PhysicsWorld::SetCurrent(nullptr);
    HttpClient::SetCurrent(nullptr);
    if (initialised_) Log::OpenFile("");
}

Engine* Engine::Current() {
    return g_engine;
}

bool Engine::Init() {
    std::error_code ec;
    std::filesystem::create_directories(options_.data_dir, ec);
    const std::filesystem::path log_path = std::filesystem::path(options_.data_dir) / options_.log_file;
    std::filesystem::create_directories(log_path.parent_path(), ec);
    if (!Log::OpenFile(log_path.string())) Log::Warn("log file not writable: " + log_path.string());
    initialised_ = true;
    Log::Info("engine start: content " + options_.content_dir + ", data " + options_.data_dir);

    if (options_.seed) Random::Seed(*options_.seed);
    settings_ = std::make_unique<SettingsStore>(
        SettingsStore::Open(std::filesystem::path(options_.data_dir) / options_.settings_file));
    SettingsStore::SetCurrent(settings_.get());

    if (options_.video == VideoMode::Window) {
        if (!options_.open_window) {
            Log::Error("render: this program links no window; run it headless");
            return false;
        }
        OpenedWindow window =
            options_.open_window({options_.window_title, options_.window_width, options_.window_height,
                                  input_.get(), [this](bool paused) { SetPaused(paused); }});
        if (!window.renderer || !window.events) return false;
        renderer_ = std::move(window.renderer);
        window_events_ = std::move(window.events);
    } else {
        renderer_ = CreateOffscreenRenderer(true);
    }
    ui_->SetArtRoot(options_.content_dir + "/art");
    ui_->InstallPicking();
    const std::string sound_root = options_.content_dir + "/sound";
    if (options_.audio && options_.audio_device) {
        audio_ = options_.audio_device(sound_root);
    } else {
        if (options_.audio) Log::Error("audio: this program links no audio device; the game plays silently");
        audio_ = CreateSilentAudio(sound_root);
    }
    AudioBackend::SetCurrent(audio_.get());
    last_ticks_ = std::chrono::steady_clock::now();
    return true;
}

void Engine::SetPaused(bool paused) {
    scenes_->BroadcastApplicationPause(paused);
}

void Engine::Frame() {
    if (options_.fixed_step) {
        clock_.Step(options_.step);
    } else {
        const auto now = std::chrono::steady_clock::now();
        clock_.Advance(std::chrono::duration<double>(now - last_ticks_).count());
        last_ticks_ = now;
    }
    const TaskClock task_clock{clock_.frame, clock_.time, clock_.realtime};
    tasks_.SetClock(task_clock);

    if (window_events_) {
        window_events_->Pump();
        if (window_events_->QuitRequested()) quit_ = true;
    }
    if (on_input_polled) on_input_polled();
    pointer_->Dispatch();
    scenes_->RunStarts();
    scenes_->RunUpdates();
    // On the virtual clock a frame costs no real time; while downloads are in flight let each frame
    // wait a while for them to finish, so a script's time limit means about as much as it would in a
    // window and an answer that comes quickly lands in the same frame on every run.
    if (options_.fixed_step && http_->Pending() > 0)
        http_->RunUntilIdle(options_.http_wait_seconds > 0 ? options_.http_wait_seconds : options_.step);
    http_->Poll();
    tasks_.Tick(task_clock);
    MainThreadQueue::Instance().Drain();
    // After Update and the tasks, so a piece dragged this frame makes its contacts this frame.
    physics_->Step(float(clock_.delta_time));
    scenes_->RunLateUpdates();
    if (audio_) audio_->Update(clock_.realtime);
    if (options_.video == VideoMode::Window) Render();
    scenes_->EndOfFrame();
    input_->BeginFrame();
}

void Engine::Render() {
    if (renderer_) ui_->Render(*scenes_, *renderer_, kClearColor);
}

bool Engine::Screenshot(const std::string& png_path) {
    if (!renderer_) return false;
    Render();
    return renderer_->SaveScreenshot(png_path);
}

void Engine::Run() {
    // About 60 frames a second whether or not the display waits for vsync: a quiet game need not spin.
    // Between frames a window sleeps until the next one is due or input arrives, so a tap is answered
    // at once; a frame that shows nothing new presents nothing (see WindowRenderer).
    const double frame_seconds = options_.fixed_step ? options_.step : 1.0 / 60;
    const bool wake_on_input = window_events_ && !options_.fixed_step;
    while (!quit_) {
        const auto begin = std::chrono::steady_clock::now();
        Frame();
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (spent >= frame_seconds) continue;
        const int wait_ms = int((frame_seconds - spent) * 1000);
        if (wake_on_input)
            window_events_->WaitForEvent(wait_ms);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
    }
}

}  // namespace vn
