/*
 * Gets a run ready from the command line and plays scripts, for both the windowed game and the
 * headless player. ParseAppArgs sets defaults by mode, reads the arguments, sets the log levels,
 * settles and tests the data folder, and last warns of unknown settings, since that warning needs
 * both the levels and the folder. LoadScriptFile then turns a path into a Script, and PlayScript
 * runs it on an engine and turns the result into an exit code. TemporaryDataDir takes over the
 * folder that ParseAppArgs made for the run and deletes it at the end.
 */
#include "apps/AppSetup.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "apps/EmbeddedDevServer.h"
#include "game/RegisterGame.h"
#include "game/app/BuildConfig.h"
#include "game/data/DbManager.h"
#include "platform/core/Log.h"
#include "platform/engine/RegisterPlatform.h"
#include "platform/player/Player.h"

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
        std::fprintf(
            stderr,
            "usage: varnelo [--data-dir DIR] [--content DIR] [--scene NAME] [--record FILE]\n"
            "               [--size WIDTHxHEIGHT] [--quit-after SECONDS] [--screenshot FILE]\n"
            "               [--play SCRIPT [--screenshots DIR]] [--set KEY=VALUE]... [--no-devserver]\n"
            "--play: plays a walkthrough script in the window on a virtual clock, then closes;\n"
            "        its screenshot steps capture the window.\n");
    }
}

// Takes the text only as a whole: from_chars stops at the first character that is no digit, so its
// end must be the text's end. "12" gives 12, "12x" stops after two characters and is refused, and
// "-1" or " 12" fails at once because the unsigned form takes no sign or space. A number too large
// for 64 bits comes back as an error, not wrapped round.
std::optional<std::uint64_t> ParseWhole(const std::string& text) {
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// strtod leaves end at the first character it could not use, so "2.5s" is refused at the s. It
// also reads "inf" and "nan", which the isfinite test turns away.
std::optional<double> ParsePositive(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

// The folder exists (or can be made), is a folder, and takes a new file.
bool UsableDataDir(const std::string& dir, std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) {
        reason = fs::exists(dir, ec) ? "it is not a folder"
                                     : "it cannot be made" + (ec ? " (" + ec.message() + ")" : "");
        return false;
    }
    // Opening a real file asks the system itself, which also covers permissions and read-only
    // disks. The process number in the name keeps two runs that test the same folder at once from
    // sharing one probe file.
    const fs::path probe = fs::path(dir) / (".write-check-" + std::to_string(::getpid()));
    std::FILE* file = std::fopen(probe.c_str(), "w");
    if (!file) {
        reason = std::string("nothing can be written in it (") + std::strerror(errno) + ")";
        return false;
    }
    std::fclose(file);
    fs::remove(probe, ec);
    return true;
}

// A --set key the shipped build settings do not have is most likely misspelt.
void WarnOfUnknownSettings(const AppArgs& args) {
    if (args.sets.empty()) return;
    const std::string content =
        args.engine.content_dir.empty() ? DefaultContentDir() : args.engine.content_dir;
    // Loaded with an empty third argument instead of args.sets, so that the keys under test do not
    // come from the command line themselves.
    const BuildConfig known = BuildConfig::Load(content, args.engine.data_dir, {});
    for (const std::string& set : args.sets) {
        const std::string key = set.substr(0, set.find('='));
        if (!known.Has(key))
            Log::Warn("--set " + key + ": the build has no such setting; it is passed on anyway");
    }
}

std::string MakeFreshDataDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // create_directory returns true only when it made the folder itself, so one left by an earlier
    // process with the same number is passed over and the next i is tried. After 1000 failures the
    // caller gets a relative name that is not created here; UsableDataDir makes it in
    // ParseAppArgs.
    for (int i = 0; i < 1000; ++i) {
        fs::path dir = fs::temp_directory_path(ec) /
                       ("varnelo-play-" + std::to_string(::getpid()) + "-" + std::to_string(i));
        if (fs::create_directory(dir, ec)) return dir.string();
    }
    return "varnelo-play-data";
}

}  // namespace

std::string FreshTemporaryDataDir() {
    return MakeFreshDataDir();
}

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

int PlayScript(Engine& engine, const AppArgs& args, const Script& script, const DevServer* devserver) {
    PlayerOptions options;
    options.verbose = args.verbose;
    options.database_file = DbManager::DatabasePath().string();
    options.screenshot_dir = args.screenshot_dir;
    // An empty folder name switches the screenshot steps off, so a script that has them still
    // plays without --screenshots.
    options.screenshots = !args.screenshot_dir.empty();
    options.script_dir = std::filesystem::path(args.script).parent_path().string();
    if (devserver) options.requests = RequestRecord(*devserver);
    Player player(engine, options);
    const PlayResult result = player.Run(script);
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", args.script.c_str(), result.message.c_str());
        return 1;
    }
    if (args.temporary_data_dir)
        std::fprintf(stderr, "%s: every step held\n", args.script.c_str());
    else
        std::fprintf(stderr, "%s: every step held (data folder %s)\n", args.script.c_str(),
                     engine.Options().data_dir.c_str());
    return 0;
}

void RegisterAllComponents() {
    RegisterPlatformComponents();
    RegisterGameComponents();
}

std::optional<AppArgs> ParseAppArgs(int argc, char** argv, bool headless, int& exit_code) {
    const char* program = headless ? "varnelo-play" : "varnelo";
    AppArgs args;
    args.start_scene = DefaultStartScene();
    // The mode's defaults are set before the loop so that arguments can replace them: a headless
    // run starts with seed 1, and --seed still wins.
    args.engine.video = headless ? VideoMode::Offscreen : VideoMode::Window;
    args.engine.fixed_step = headless;
    args.engine.audio = !headless;
    if (headless) args.engine.seed = 1;
    // Holds for each return that sets no code of its own, so bad usage exits with 2; --help
    // changes it to 0 and an unusable data folder to 1. A successful return leaves the 2 in place,
    // so the caller must read it only when nothing came back.
    exit_code = 2;
    auto refuse = [&](const std::string& reason) {
        std::fprintf(stderr, "%s: %s\n", program, reason.c_str());
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool window_only = a == "--scene" || a == "--record" || a == "--quit-after" ||
                                 a == "--screenshot" || a == "--play" || a == "--size";
        if (headless && window_only) {
            std::fprintf(stderr, "%s: unknown argument: %s\n", program, argv[i]);
            Usage(headless);
            return std::nullopt;
        }
        const bool takes_value = window_only || a == "--data-dir" || a == "--content" || a == "--seed" ||
                                 a == "--step" || a == "--set" || a == "--screenshots";
        if (takes_value && i + 1 >= argc) return refuse(std::string(a) + " needs a value");
        // Takes the value in one place and moves i past it, so a value that begins with a dash, as
        // in "--seed -1", is not read as an option; ParseWhole then refuses it.
        const std::string v = takes_value ? argv[++i] : "";
        if (a == "--help" || a == "-h") {
            Usage(headless);
            exit_code = 0;
            return std::nullopt;
        } else if (a == "--verbose") {
            args.verbose = true;
        } else if (a == "--no-devserver") {
            args.devserver = false;
        } else if (a == "--data-dir") {
            args.engine.data_dir = v;
        } else if (a == "--content") {
            args.engine.content_dir = v;
        } else if (a == "--seed") {
            const auto seed = ParseWhole(v);
            if (!seed) return refuse("--seed needs a whole number of 0 or more, not \"" + v + "\"");
            args.engine.seed = *seed;
        } else if (a == "--step") {
            const auto step = ParsePositive(v);
            if (!step) return refuse("--step needs a number of seconds above 0, not \"" + v + "\"");
            args.engine.step = *step;
        } else if (a == "--set") {
            // An empty value is allowed: "a=" passes, while "a" and "=1" do not.
            if (v.find('=') == std::string::npos || v[0] == '=')
                return refuse("--set needs KEY=VALUE, not \"" + v + "\"");
            args.sets.push_back(v);
        } else if (a == "--screenshots") {
            args.screenshot_dir = v;
        } else if (a == "--scene") {
            args.start_scene = v;
        } else if (a == "--record") {
            args.record_file = v;
        } else if (a == "--quit-after") {
            const auto seconds = ParsePositive(v);
            if (!seconds) return refuse("--quit-after needs a number of seconds above 0, not \"" + v + "\"");
            args.quit_after = *seconds;
        } else if (a == "--screenshot") {
            args.window_screenshot = v;
        } else if (a == "--play") {
            args.script = v;
            args.engine.fixed_step = true;
            args.engine.seed = 1;
        } else if (a == "--size") {
            int w = 0, h = 0;
            char rest = 0;
            // The %c is there to catch leftovers: "405x720" fills two fields, "405x720p" fills
            // three and is refused, as is "405" with one. Zero and negative sizes are read but
            // fail the tests that follow.
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w <= 0 || h <= 0)
                return refuse("--size needs WIDTHxHEIGHT in pixels (e.g. 405x720), not \"" + v + "\"");
            args.engine.window_width = w;
            args.engine.window_height = h;
        } else if (headless && args.script.empty() && !a.empty() && a[0] != '-') {
            // Only the first bare word becomes the script; a second one finds args.script filled
            // and ends up as an unknown argument.
            args.script = std::string(a);
        } else {
            std::fprintf(stderr, "%s: unknown argument: %s\n", program, argv[i]);
            Usage(headless);
            return std::nullopt;
        }
    }
    if (headless && args.script.empty()) {
        Usage(headless);
        return std::nullopt;
    }
    Log::SetStderrLevel(args.verbose ? Log::Level::Debug : Log::Level::Warn);
    Log::SetFileLevel(args.verbose ? Log::Level::Debug : Log::Level::Info);
    // A played script never touches the player's own save unless a data folder is given.
    if ((headless || !args.script.empty()) && args.engine.data_dir.empty()) {
        args.engine.data_dir = FreshTemporaryDataDir();
        args.temporary_data_dir = true;
    }
    // A windowed run without --data-dir tests the default folder but leaves args.engine.data_dir
    // empty; a given or temporary folder is stored back below as an absolute path.
    std::string data_dir = args.engine.data_dir.empty() ? DefaultDataDir() : args.engine.data_dir;
    std::string reason;
    if (!UsableDataDir(data_dir, reason)) {
        exit_code = 1;
        return refuse("the data folder " + data_dir + " cannot be used: " + reason);
    }
    // Absolute, so every path built on it means the same folder whatever changes the working folder.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(data_dir, ec);
    if (!args.engine.data_dir.empty() && !ec) args.engine.data_dir = absolute.lexically_normal().string();
    WarnOfUnknownSettings(args);
    return args;
}

TemporaryDataDir::TemporaryDataDir(const AppArgs& args) {
    if (args.temporary_data_dir) dir_ = args.engine.data_dir;
}

TemporaryDataDir::~TemporaryDataDir() {
    if (dir_.empty()) return;
    std::error_code ec;
    // The error_code form matters in a destructor: the other form throws, and an exception leaving
    // a destructor ends the program. A failure is therefore only reported.
    std::filesystem::remove_all(dir_, ec);
    if (ec)
        std::fprintf(stderr, "the temporary data folder %s was not removed: %s\n", dir_.c_str(),
                     ec.message().c_str());
}

}  // namespace vn
