// The game in a window.
#include <cstdio>
#include <fstream>

#include "apps/AppSetup.h"
#include "apps/EmbeddedDevServer.h"
#include "platform/audio/DeviceAudio.h"
#include "platform/core/Log.h"
#include "platform/engine/SdlWindow.h"
#include "platform/player/Player.h"
#include "platform/render/RenderBackend.h"
#include "platform/services/UrlOpener.h"

int main(int argc, char** argv) {
    int exit_code = 0;
    auto args = vn::ParseAppArgs(argc, argv, false, exit_code);
    if (!args) return exit_code;
    // Declared first so it outlives the engine, whose log file lies in the folder.
    vn::TemporaryDataDir temporary(*args);
    std::optional<vn::Script> script;
    if (!args->script.empty() && !(script = vn::LoadScriptFile(args->script))) return 2;
    vn::RegisterAllComponents();
    std::unique_ptr<vn::DevServer> devserver;
    if (args->devserver) devserver = vn::StartEmbeddedDevServer(args->engine.content_dir);
    vn::InstallBuildSettings(args->sets, devserver.get());
    args->engine.audio_device = vn::CreateAudio;
    args->engine.open_window = vn::OpenSdlWindow;
    vn::Engine engine(args->engine);
    if (!engine.Init()) {
        std::fprintf(stderr,
                     "varnelo: no window could be opened. Without a display, run it under a virtual one:\n"
                     "    xvfb-run -s \"-screen 0 720x1280x24\" scripts/play.sh\n"
                     "or play a script headless:\n"
                     "    build/release/apps/varnelo-play content/walkthroughs/stage01.play\n");
        return 1;
    }
    // A walkthrough played in the window: the same steps as the headless player, drawn as they run.
    if (script) return vn::PlayScript(engine, *args, *script, devserver.get());
    // A player at the window gets links in the desktop's browser; a played script only records them.
    vn::UrlOpener::UseBrowser(vn::UrlOpener::kSystemBrowser);
    std::unique_ptr<vn::TapRecorder> recorder;
    if (!args->record_file.empty()) {
        recorder = std::make_unique<vn::TapRecorder>(engine);
        engine.on_input_polled = [&] { recorder->Poll(); };
    }
    if (!engine.Scenes().LoadScene(args->start_scene)) return 1;
    if (args->quit_after > 0) {
        const double quit_at = args->quit_after;
        auto previous = engine.on_input_polled;
        engine.on_input_polled = [&engine, quit_at, previous] {
            if (previous) previous();
            if (engine.Clock().realtime >= quit_at) engine.RequestQuit();
        };
    }
    engine.Run();
    if (!args->window_screenshot.empty() && !engine.Renderer()->SaveScreenshot(args->window_screenshot))
        return 1;
    if (recorder) {
        std::ofstream out(args->record_file);
        out << recorder->Text();
        if (!out) vn::Log::Error("recording not written: " + args->record_file);
    }
    return 0;
}
