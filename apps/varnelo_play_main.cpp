// The headless player: plays a script against the real game on a virtual clock.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/AppSetup.h"
#include "apps/EmbeddedDevServer.h"
#include "game/data/DbManager.h"
#include "platform/player/Player.h"

int main(int argc, char** argv) {
    int exit_code = 0;
    auto args = vn::ParseAppArgs(argc, argv, true, exit_code);
    if (!args) return exit_code;
    std::ifstream in(args->script);
    if (!in) {
        std::fprintf(stderr, "varnelo-play: cannot read %s\n", args->script.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = vn::ParseScript(text.str(), error);
    if (!script) {
        std::fprintf(stderr, "%s: %s\n", args->script.c_str(), error.c_str());
        return 2;
    }
    vn::RegisterAllComponents();
    std::unique_ptr<vn::DevServer> devserver;
    if (args->devserver) devserver = vn::StartEmbeddedDevServer(args->engine.content_dir);
    vn::InstallBuildSettings(args->sets, devserver.get());
    vn::Engine engine(args->engine);
    if (!engine.Init()) return 1;
    vn::PlayerOptions options;
    options.verbose = args->verbose;
    options.database_file = vn::DbManager::DatabasePath().string();
    options.screenshot_dir = args->screenshot_dir;
    options.script_dir = std::filesystem::path(args->script).parent_path().string();
    vn::Player player(engine, options);
    const vn::PlayResult result = player.Run(*script);
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", args->script.c_str(), result.message.c_str());
        return 1;
    }
    std::fprintf(stderr, "%s: every step held (data folder %s)\n", args->script.c_str(),
                 args->engine.data_dir.c_str());
    return 0;
}
