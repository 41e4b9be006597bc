// The headless player: plays a script against the real game on a virtual clock.
#include <cstdio>

#include "apps/AppSetup.h"
#include "apps/EmbeddedDevServer.h"

int main(int argc, char** argv) {
    int exit_code = 0;
    auto args = vn::ParseAppArgs(argc, argv, true, exit_code);
    if (!args) return exit_code;
    // Declared first so it outlives the engine, whose log file lies in the folder.
    vn::TemporaryDataDir temporary(*args);
    auto script = vn::LoadScriptFile(args->script);
    if (!script) return 2;
    vn::RegisterAllComponents();
    std::unique_ptr<vn::DevServer> devserver;
    if (args->devserver) devserver = vn::StartEmbeddedDevServer(args->engine.content_dir);
    vn::InstallBuildSettings(args->sets, devserver.get());
    vn::Engine engine(args->engine);
    if (!engine.Init()) {
        std::fprintf(stderr, "varnelo-play: the engine could not start (see the log lines above)\n");
        return 1;
    }
    return vn::PlayScript(engine, *args, *script, devserver.get());
}
