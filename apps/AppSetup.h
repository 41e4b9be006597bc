#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/player/Script.h"

namespace vn {

// Command-line options shared by the windowed game and the headless player.
struct AppArgs {
    EngineOptions engine;
    std::string start_scene;
    std::string script;       // the script to play (varnelo: --play, in the window on a virtual clock)
    std::string record_file;  // varnelo: write the session's taps here
    std::string screenshot_dir;
    double quit_after = 0;          // varnelo: close by itself after this many seconds (0 = never)
    std::string window_screenshot;  // varnelo: the window's last frame, saved when it closes
    std::vector<std::string> sets;  // --set KEY=VALUE build settings, in order
    bool devserver = true;          // run the embedded devserver and seed from it
    bool verbose = false;
};

// Reads argv; on a bad or --help argument prints usage and returns nullopt (exit code in `exit_code`).
std::optional<AppArgs> ParseAppArgs(int argc, char** argv, bool headless, int& exit_code);

// Reads and checks the script file; nullopt (with a message on stderr) when it cannot be played.
std::optional<Script> LoadScriptFile(const std::string& path);
// Plays the script against the engine with the app's options; the process exit code (0 = every step held).
int PlayScript(Engine& engine, const AppArgs& args, const Script& script);

// Registers every component type of the engine and of the game.
void RegisterAllComponents();

// The scene the game starts in.
const char* DefaultStartScene();

}  // namespace vn
