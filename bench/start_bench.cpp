// Start-up, process and all (its libraries' loading counts): the game started as its own process,
// timed to its first drawn frame and to the title's first interactive frame (the title's buttons
// take a tap from then on), warm (a data folder seeded before) and as a first start (seeding from
// the built-in sheets), in the window and headless; each beside a bare SDL2 program started the
// same way in the same run (bare_window: a window of the same size and one presented frame, or for
// headless only SDL's start). Rounds alternate the game and its peer; the medians are printed with
// their ratio. The window figures need a display: run under xvfb-run.
//
//     start_bench [ROUNDS]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/AppSetup.h"
#include "apps/EmbeddedDevServer.h"
#include "game/app/BuildConfig.h"
#include "game/engine/TitleManager.h"
#include "platform/audio/DeviceAudio.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SdlWindow.h"
#include "platform/render/WindowRenderer.h"

namespace {

namespace fs = std::filesystem;

double NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// The child: the game as `varnelo --no-devserver` starts it (the built-in sheets), stopped at the
// frame asked for; prints the milliseconds since START_NS.
int RunGame(bool window, bool title, const std::string& data_dir, const char* start_ns) {
    std::vector<std::string> words = {"varnelo", "--no-devserver",      "--data-dir", data_dir,
                                      "--set",   "SetupLoadType=Local", "--set",      "HintLoadType=Local"};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    int exit_code = 0;
    auto args = vn::ParseAppArgs(int(argv.size()), argv.data(), false, exit_code);
    if (!args) return exit_code;
    if (!window) {  // as the headless player runs it
        args->engine.video = vn::VideoMode::Offscreen;
        args->engine.fixed_step = true;
        args->engine.audio = false;
        args->engine.seed = 1;
    }
    if (window) {
        args->engine.audio_device = vn::CreateAudio;
        args->engine.open_window = vn::OpenSdlWindow;
    }
    vn::RegisterAllComponents();
    vn::InstallBuildSettings(args->sets, nullptr);
    vn::Engine engine(args->engine);
    if (!engine.Init() || !engine.Scenes().LoadScene(args->start_scene)) return 1;
    auto* drawn = dynamic_cast<vn::WindowRenderer*>(engine.Renderer());
    auto reached = [&] {
        if (!title) return !window || (drawn && drawn->PresentedFrames() > 0);
        if (!engine.Scenes().GetSceneByName("Title")) return false;
        const auto* manager = engine.Scenes().FindObjectOfType<vn::TitleManager>();
        return manager && manager->boot_end && (!window || (drawn && drawn->PresentedFrames() > 0));
    };
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine.Frame();
        if (reached()) {
            std::printf("%.3f\n", (NowNs() - std::strtod(start_ns, nullptr)) / 1e6);
            std::fflush(stdout);
            vn::Log::Flush();
            std::_Exit(0);  // the start is measured; tearing down is not part of it
        }
    }
    vn::Scene* active = engine.Scenes().ActiveScene();
    std::fprintf(stderr, "start_bench: the frame was not reached within a minute of frames (scene %s)\n",
                 active ? active->Name().c_str() : "none");
    return 1;
}

// Starts the program with the start moment as its argument; its printed milliseconds, or -1.
double Timed(std::vector<std::string> argv, bool headless) {
    int out[2];
    if (pipe(out) != 0) return -1;
    char start[64];
    std::snprintf(start, sizeof start, "%.0f", NowNs());
    argv.insert(argv.begin() + 1, start);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (headless) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
    return std::strtod(text.c_str(), nullptr);
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figure {
    const char* name;
    const char* peer;
    bool window;
    bool title;
    bool first_start;
    std::vector<double> game, bare;
};

}  // namespace

int main(int argc, char** argv) {
    // start_bench START_NS --child window|headless first|title DATA (the moment comes first, as for
    // bare_window)
    if (argc == 6 && std::strcmp(argv[2], "--child") == 0)
        return RunGame(std::strcmp(argv[3], "window") == 0, std::strcmp(argv[4], "title") == 0, argv[5],
                       argv[1]);
    if (argc > 2) {
        std::fprintf(stderr, "usage: start_bench [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const std::string bare = (self.parent_path() / "bare_window").string();
    const fs::path folder = fs::temp_directory_path() / ("varnelo-start-bench-" + std::to_string(getpid()));
    const std::string warm = (folder / "warm").string();
    std::vector<Figure> figures = {
        {"window, warm: first drawn frame", "bare SDL2 window", true, false, false, {}, {}},
        {"window, warm: title interactive", "bare SDL2 window", true, true, false, {}, {}},
        {"window, first start: title interactive", "bare SDL2 window", true, true, true, {}, {}},
        {"headless, warm: title interactive", "bare SDL2 start", false, true, false, {}, {}},
        {"headless, first start: title interactive", "bare SDL2 start", false, true, true, {}, {}},
    };
    auto game_argv = [&](const Figure& f, const std::string& data) {
        return std::vector<std::string>{self.string(), "--child", f.window ? "window" : "headless",
                                        f.title ? "title" : "first", data};
    };
    auto bare_argv = [&](const Figure& f) {
        return f.window ? std::vector<std::string>{bare} : std::vector<std::string>{bare, "--headless"};
    };
    // One untimed start seeds the warm folder and brings every file into the page cache.
    fs::create_directories(folder);
    if (Timed(game_argv(figures[1], warm), false) < 0 || Timed(bare_argv(figures[0]), false) < 0) {
        std::fprintf(
            stderr,
            "start_bench: the game or the bare window did not start (no display? run under xvfb-run)\n");
        fs::remove_all(folder);
        return 1;
    }
    for (int round = 0; round < rounds; ++round) {
        for (Figure& f : figures) {
            std::string data = warm;
            if (f.first_start) {
                data = (folder / ("first-" + std::to_string(round))).string();
                fs::remove_all(data);
            }
            if (const double ms = Timed(game_argv(f, data), !f.window); ms >= 0) f.game.push_back(ms);
            if (const double ms = Timed(bare_argv(f), !f.window); ms >= 0) f.bare.push_back(ms);
            if (f.first_start) fs::remove_all(data);
        }
    }
    fs::remove_all(folder);
    std::printf("%-44s %10s   %-20s %10s %8s\n", "figure", "ms", "peer", "ms", "ratio");
    for (const Figure& f : figures) {
        const double a = Median(f.game), b = Median(f.bare);
        std::printf("%-44s %10.1f   %-20s %10.1f %8.2f\n", f.name, a, f.peer, b, b > 0 ? a / b : 0.0);
    }
    std::printf("(medians of %d rounds)\n", rounds);
    return 0;
}
