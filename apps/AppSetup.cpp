#include "apps/AppSetup.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "game/RegisterGame.h"
#include "game/data/DbManager.h"
#include "platform/player/Player.h"
#include "platform/engine/RegisterPlatform.h"

namespace vn {

namespace {

void Usage(bool headless) {
    if (headless) {
        std::fprintf(
            stderr,
            "usage: varnelo-play [--data-dir DIR] [--content DIR] [--seed N] [--step SECONDS]\n"
            "                    [--screenshots DIR] [--set KEY=VALUE]... [--no-devserver] [--verbose]\n"
            "                    SCRIPT\n"
            "Plays SCRIPT headless on a virtual clock; exits 0 when every step held.\n"
            "Without --data-dir a fresh temporary data folder is used.\n"
            "--set overrides a build setting (content/config/build.json, then DATA/build.json).\n"
            "--no-devserver: no embedded spreadsheet; the first start seeds from the built-in sheets.\n"
            "--screenshots: where the script's screenshot steps write; without it they are passed over.\n");
    } else {
        std::fprintf(stderr,
                     "usage: varnelo [--data-dir DIR] [--content DIR] [--scene NAME] [--record FILE]\n"
                     "               [--size WIDTHxHEIGHT] [--quit-after SECONDS] [--screenshot FILE]\n"
                     "               [--play SCRIPT [--screenshots DIR]] [--set KEY=VALUE]... [--no-devserver]\n"
                     "--play: plays a walkthrough script in the window on a virtual clock, then closes;\n"
                     "        its screenshot steps capture the window.\n");
    }
}

std::string FreshDataDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int i = 0; i < 1000; ++i) {
        fs::path dir = fs::temp_directory_path(ec) /
                       ("varnelo-play-" + std::to_string(::getpid()) + "-" + std::to_string(i));
        if (fs::create_directory(dir, ec)) return dir.string();
    }
    return "varnelo-play-data";
}

}  // namespace

const char* DefaultStartScene() {
    return "Boot";
}

std::optional<Script> LoadScriptFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = ParseScript(text.str(), error);
    if (!script) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return script;
}

int PlayScript(Engine& engine, const AppArgs& args, const Script& script) {
    PlayerOptions options;
    options.verbose = args.verbose;
    options.database_file = DbManager::DatabasePath().string();
    options.screenshot_dir = args.screenshot_dir;
    options.screenshots = !args.screenshot_dir.empty();
    options.script_dir = std::filesystem::path(args.script).parent_path().string();
    Player player(engine, options);
    const PlayResult result = player.Run(script);
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", args.script.c_str(), result.message.c_str());
        return 1;
    }
    std::fprintf(stderr, "%s: every step held (data folder %s)\n", args.script.c_str(),
                 engine.Options().data_dir.c_str());
    return 0;
}

void RegisterAllComponents() {
    RegisterPlatformComponents();
    RegisterGameComponents();
}

std::optional<AppArgs> ParseAppArgs(int argc, char** argv, bool headless, int& exit_code) {
    AppArgs args;
    args.start_scene = DefaultStartScene();
    args.engine.video = headless ? VideoMode::Offscreen : VideoMode::Window;
    args.engine.fixed_step = headless;
    args.engine.audio = !headless;
    if (headless) args.engine.seed = 1;
    exit_code = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--help" || a == "-h") {
            Usage(headless);
            exit_code = 0;
            return std::nullopt;
        } else if (a == "--verbose") {
            args.verbose = true;
        } else if (a == "--data-dir" && (v = value())) {
            args.engine.data_dir = v;
        } else if (a == "--content" && (v = value())) {
            args.engine.content_dir = v;
        } else if (a == "--seed" && (v = value())) {
            args.engine.seed = std::strtoull(v, nullptr, 10);
        } else if (a == "--step" && (v = value()) && std::atof(v) > 0) {
            args.engine.step = std::atof(v);
        } else if (a == "--set" && (v = value()) && std::string_view(v).find('=') != std::string_view::npos) {
            args.sets.emplace_back(v);
        } else if (a == "--no-devserver") {
            args.devserver = false;
        } else if (a == "--screenshots" && (v = value())) {
            args.screenshot_dir = v;
        } else if (!headless && a == "--scene" && (v = value())) {
            args.start_scene = v;
        } else if (!headless && a == "--record" && (v = value())) {
            args.record_file = v;
        } else if (!headless && a == "--quit-after" && (v = value()) && std::atof(v) > 0) {
            args.quit_after = std::atof(v);
        } else if (!headless && a == "--screenshot" && (v = value())) {
            args.window_screenshot = v;
        } else if (!headless && a == "--play" && (v = value())) {
            args.script = v;
            args.engine.fixed_step = true;
            args.engine.seed = 1;
        } else if (!headless && a == "--size" && (v = value())) {
            int w = 0, h = 0;
            if (std::sscanf(v, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
                Usage(headless);
                return std::nullopt;
            }
            args.engine.window_width = w;
            args.engine.window_height = h;
        } else if (headless && args.script.empty() && !a.empty() && a[0] != '-') {
            args.script = std::string(a);
        } else {
            std::fprintf(stderr, "unknown or incomplete argument: %s\n", argv[i]);
            Usage(headless);
            return std::nullopt;
        }
    }
    if (headless && args.script.empty()) {
        Usage(headless);
        return std::nullopt;
    }
    // A played script never touches the player's own save unless a data folder is given.
    if ((headless || !args.script.empty()) && args.engine.data_dir.empty()) args.engine.data_dir = FreshDataDir();
    return args;
}

}  // namespace vn
