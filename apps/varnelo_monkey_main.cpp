// The monkey: random taps, drags, back presses and pauses across every scene of the real game on
// its virtual clock, then a new start on the same data folder that must still reach the stage select.
// Every action is written to a player script as it is played (--out), so a failure replays with
// varnelo-play exactly.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apps/AppSetup.h"
#include "apps/EmbeddedDevServer.h"
#include "apps/monkey/Monkey.h"
#include "game/data/DbManager.h"

namespace {

// Where every run begins; the script written starts with the same lines.
constexpr const char* kBoot = "start Boot\nwait 1";

int Usage() {
    std::fprintf(stderr,
                 "usage: varnelo-monkey [--actions N] [--seed N] [--cleared N] [--out SCRIPT] [--data-dir DIR]\n"
                 "                      [--set KEY=VALUE]... [--verbose]\n"
                 "Plays N random actions from the boot (default 1000, seed 1), then starts the game again on\n"
                 "the same data folder and checks that the title's select button reaches the stage select.\n"
                 "--cleared N stores stages 1..N as cleared first, so the select opens the later stages.\n");
    return 2;
}

vn::PlayerOptions Options(const vn::DevServer* devserver) {
    vn::PlayerOptions options;
    options.database_file = vn::DbManager::DatabasePath().string();
    options.screenshots = false;
    if (devserver) options.requests = vn::RequestRecord(*devserver);
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    int actions = 1000;
    std::uint64_t seed = 1;
    std::string out;
    int cleared = 0;
    // The monkey's own flags; the rest are the player's (its script is the monkey).
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--actions" && has_value) {
            actions = std::atoi(argv[++i]);
            if (actions <= 0) return Usage();
        } else if (a == "--seed" && has_value) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--cleared" && has_value) {
            cleared = std::atoi(argv[++i]);
            if (cleared < 0 || cleared > 8) return Usage();
        } else if (a == "--out" && has_value) {
            out = argv[++i];
        } else if (a == "--help" || a == "-h") {
            return Usage();
        } else {
            rest.push_back(argv[i]);
        }
    }
    char monkey_name[] = "monkey";
    rest.push_back(monkey_name);
    int exit_code = 0;
    auto args = vn::ParseAppArgs(int(rest.size()), rest.data(), true, exit_code);
    if (!args) return exit_code;
    args->engine.seed = seed;
    vn::TemporaryDataDir temporary(*args);
    vn::RegisterAllComponents();
    std::unique_ptr<vn::DevServer> devserver;
    if (args->devserver) devserver = vn::StartEmbeddedDevServer(args->engine.content_dir);
    vn::InstallBuildSettings(args->sets, devserver.get());

    // The clears stored first, so the select opens the stages after them.
    std::string start;
    for (int stage = 1; stage <= cleared; ++stage) start += "store ClearStage" + std::to_string(stage) + " Clear\n";
    start += kBoot;
    std::ofstream script_file;
    if (!out.empty()) {
        script_file.open(out);
        if (!script_file) {
            std::fprintf(stderr, "varnelo-monkey: cannot write %s\n", out.c_str());
            return 2;
        }
        script_file << "# varnelo-monkey --seed " << seed << " --actions " << actions << " --cleared " << cleared << "\n" << start << "\n";
    }
    vn::MonkeyResult result;
    {
        vn::Engine engine(args->engine);
        if (!engine.Init()) return 1;
        vn::Player player(engine, Options(devserver.get()));
        std::string error;
        const vn::PlayResult boot = player.Run(*vn::ParseScript(start, error));
        if (!boot.ok) return 1;
        vn::Monkey monkey(engine, player, seed);
        result = monkey.Run(actions, script_file.is_open() ? &script_file : nullptr);
    }
    std::string scenes;
    for (const std::string& name : result.scenes) scenes += (scenes.empty() ? "" : " ") + name;
    if (!result.ok) {
        std::fprintf(stderr, "varnelo-monkey: action %d failed: %s\n", result.actions + 1, result.message.c_str());
        return 1;
    }
    // A second start on what the first one left behind, as a player reopening the game.
    vn::Engine engine(args->engine);
    if (!engine.Init()) return 1;
    vn::Player player(engine, Options(devserver.get()));
    std::string message;
    if (!vn::PlayableAfterRestart(engine, player, message)) {
        std::fprintf(stderr, "varnelo-monkey: after %d actions the game no longer reaches the select: %s\n",
                     result.actions, message.c_str());
        return 1;
    }
    std::printf("varnelo-monkey: %d actions (seed %llu) through %s; a new start still reaches the select\n",
                result.actions, static_cast<unsigned long long>(seed), scenes.c_str());
    return 0;
}
