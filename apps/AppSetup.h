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
    double quit_after = 0;            // varnelo: close by itself after this many seconds (0 = never)
    std::string window_screenshot;    // varnelo: the window's last frame, saved when it closes
    std::vector<std::string> sets;    // --set KEY=VALUE build settings, in order
    bool devserver = true;            // run the embedded devserver and seed from it
    bool verbose = false;             // the terminal shows every log line, not only warnings and errors
    bool temporary_data_dir = false;  // the data folder is the run's own, removed at exit
};

// Reads argv; on a bad or --help argument prints usage (or the reason) and returns nullopt (exit code
// in `exit_code`). Also quiets the terminal to warnings and errors unless --verbose, warns of --set keys
// the build does not have, and refuses a data folder that cannot be used (one error, exit code 1).
std::optional<AppArgs> ParseAppArgs(int argc, char** argv, bool headless, int& exit_code);

// A new empty folder under the system's temporary folder, for a run that keeps nothing.
std::string FreshTemporaryDataDir();

// Removes the run's temporary data folder when it goes out of scope; declare it before the engine.
class TemporaryDataDir {
  public:
    explicit TemporaryDataDir(const AppArgs& args);
    ~TemporaryDataDir();
    TemporaryDataDir(const TemporaryDataDir&) = delete;
    TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;

  private:
    std::string dir_;  // empty when the folder was given and stays
};

// Reads and checks the script file; nullopt (with a message on stderr) when it cannot be played.
std::optional<Script> LoadScriptFile(const std::string& path);
class DevServer;

// Plays the script against the engine with the app's options; the process exit code (0 = every step held).
// With a devserver its request record feeds the script's `request` conditions.
int PlayScript(Engine& engine, const AppArgs& args, const Script& script,
               const DevServer* devserver = nullptr);

// Registers every component type of the engine and of the game.
void RegisterAllComponents();

// The scene the game starts in.
const char* DefaultStartScene();

}  // namespace vn
