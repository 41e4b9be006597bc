// The stage explorer: plays every state of one scene a player can reach and reports whether the
// goal can always still be reached, with the paths into whatever goes wrong.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "apps/AppSetup.h"
#include "apps/EmbeddedDevServer.h"
#include "apps/explore/StageExplorer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace {

void Usage() {
    std::fprintf(
        stderr,
        "usage: varnelo-explore [--budget STATES] [--seconds S] [--chain N]\n"
        "                       [--workers N] [--every-hand]\n"
        "                       [--json FILE] [--script FILE] [--records FILE] [--work-dir DIR]\n"
        "                       [--content DIR]\n"
        "                       [--verbose] SCENE\n"
        "Explores every state of SCENE (\"Opening\", \"Stage01\", ...) a player can reach, headless,\n"
        "from a fresh data folder with the earlier stages cleared. Prints the report; --json writes it\n"
        "as JSON, --script writes the shortest way to the goal as a varnelo-play script.\n"
        "--chain: how many states deep one fork explores before a state is played again from\n"
        "the entry (1: every state is replayed; default 8). --workers: searches side by side\n"
        "(default 2). --every-hand: each item in hand a state of its own, every move tried with\n"
        "each (slow; checks that folding the hand changes no verdict). --work-dir: where the data folder and the workers' copies go (default a\n"
        "fresh folder in /dev/shm, else in the temporary folder). --records: keeps the search's\n"
        "raw records (JSON lines), with the fingerprint of every state, to see what tells two\n"
        "states apart.\n"
        "Exits 0 when the goal is reachable with no soft-lock and no stalled hint, 1 when not,\n"
        "2 when the exploration could not run.\n");
}

// In memory where the machine offers it: every trial commits to the database, and each commit
// waits for the disk otherwise.
std::string FreshWorkFolder() {
    std::error_code ec;
    const std::filesystem::path shared_memory = "/dev/shm";
    // Creating a folder inside another takes both write and search permission on it, so both are
    // asked for. The error code overloads keep a missing /dev/shm from throwing; it just selects
    // the temporary folder.
    const std::filesystem::path base =
        std::filesystem::is_directory(shared_memory, ec) && access(shared_memory.c_str(), W_OK | X_OK) == 0
            ? shared_memory
            : std::filesystem::temp_directory_path(ec);
    // mkdtemp overwrites the six X in this very buffer, so on success the string already holds the
    // real path. An empty result tells main that no folder could be made.
    std::string pattern = (base / "varnelo-explore-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    if (out) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

// Runs the exploration and writes its reports; the process exit code.
int Explore(const vn::EngineOptions& engine_options, const vn::ExploreOptions& options,
            const std::string& json_file, const std::string& script_file, const std::string& work_dir,
            bool verbose) {
    // The engine lives inside this function so that it is gone before main removes the work
    // folder.
    vn::Engine engine(engine_options);
    if (!engine.Init()) return 2;
    const vn::ExploreOutcome outcome = vn::ExploreStage(engine, options);
    vn::Log::SetStderr(verbose);
    if (!outcome.ok) {
        std::fprintf(stderr, "varnelo-explore %s: %s (log in %s/data/logs)\n", options.stage.c_str(),
                     outcome.error.c_str(), work_dir.c_str());
        return 2;
    }
    std::fputs(vn::ReportText(outcome.graph, outcome.facts, outcome.findings).c_str(), stdout);
    // The replace handler writes a substitute character for bytes that are not valid UTF-8; by
    // default dump would throw on them and the whole report would be lost.
    const std::string json = vn::ReportJson(outcome.graph, outcome.facts, outcome.findings)
                                 .dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // A report that cannot be written counts as a run that failed, 2, whatever the verdict on the
    // stage was.
    if (!json_file.empty() && !WriteFile(json_file, json + "\n")) return 2;
    if (!script_file.empty()) {
        std::string text;
        for (const std::string& line : outcome.findings.clear_script) text += line + "\n";
        if (!WriteFile(script_file, text)) return 2;
    }
    return outcome.findings.Failed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    vn::ExploreOptions options;
    vn::EngineOptions engine_options;
    engine_options.video = vn::VideoMode::Offscreen;
    // Together with the fixed seed this makes the same lines lead to the same state again, which
    // the search relies on when it replays a state from the entry.
    engine_options.fixed_step = true;
    engine_options.audio = false;
    engine_options.seed = 1;
    std::string json_file, script_file, work_dir;
    options.search.workers = 2;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Moves i on to the value, or gives null at the end of the line. The name is compared
        // first in each condition below, so a value is taken just for the flag that matched. After
        // a rejected value i already points at it: "--budget 0" is reported as "0", while a lone
        // "--budget" is reported by its own name.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (a == "--budget" && (v = value()) && std::atoll(v) > 0) {
            // The check above has ruled out zero and negative numbers, so the cast to an unsigned
            // type cannot wrap. Text that is no number reads as 0 and is rejected too.
            options.search.state_budget = std::size_t(std::atoll(v));
        } else if (a == "--seconds" && (v = value()) && std::atof(v) > 0) {
            options.search.seconds_budget = std::atof(v);
        } else if (a == "--chain" && (v = value()) && std::atoi(v) > 0) {
            options.search.chain = std::atoi(v);
        } else if (a == "--json" && (v = value())) {
            json_file = v;
        } else if (a == "--records" && (v = value())) {
            options.search.records_file = v;
        } else if (a == "--script" && (v = value())) {
            script_file = v;
        } else if (a == "--work-dir" && (v = value())) {
            work_dir = v;
        } else if (a == "--workers" && (v = value()) && std::atoi(v) > 0) {
            options.search.workers = std::atoi(v);
        } else if (a == "--content" && (v = value())) {
            engine_options.content_dir = v;
        } else if (a == "--every-hand") {
            options.every_hand = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else if (options.stage.empty() && !a.empty() && a[0] != '-') {
            // The first bare word is the scene; a second one finds the name already filled and
            // ends in the error below.
            options.stage = std::string(a);
        } else {
            std::fprintf(stderr, "unknown or incomplete argument: %s\n", argv[i]);
            Usage();
            return 2;
        }
    }
    if (options.stage.empty()) {
        Usage();
        return 2;
    }
    // The data folder is named relative to the work folder, so that a worker changing into a folder
    // of its own takes every file of the game along.
    std::error_code ec;
    // Resolved before the change of folder below, after which a relative path would point into the
    // work folder.
    engine_options.content_dir =
        std::filesystem::absolute(
            engine_options.content_dir.empty() ? vn::DefaultContentDir() : engine_options.content_dir, ec)
            .string();
    // Started in /tmp/run, "out.json" becomes /tmp/run/out.json. Empty paths are skipped because
    // empty means the report was not asked for.
    for (std::string* path : {&json_file, &script_file, &options.search.records_file})
        if (!path->empty()) *path = std::filesystem::absolute(*path, ec).string();
    // Noted before the name is filled in, since a folder given with --work-dir is kept at the end.
    const bool fresh = work_dir.empty();
    if (fresh) work_dir = FreshWorkFolder();
    // Needed for a named folder that does not exist yet. Its error code is not looked at: if
    // creation failed, the chdir below fails as well and reports it.
    std::filesystem::create_directories(work_dir, ec);
    if (work_dir.empty() || chdir(work_dir.c_str()) != 0) {
        std::fprintf(stderr, "varnelo-explore: cannot work in %s\n", work_dir.c_str());
        return 2;
    }
    // Relative to the folder just entered, which is also why the failure message can point to
    // data/logs under it.
    engine_options.data_dir = "data";
    vn::Log::SetStderr(verbose);
    vn::RegisterAllComponents();
    // Local sheets and no embedded devserver: its threads would not survive the search's forks.
    vn::InstallBuildSettings(vn::ExploreBuildSettings(), nullptr);
    // Code 2 keeps even a fresh folder, because the message for a failed exploration sends the
    // reader to the log inside it. Codes 0 and 1 remove it, after stepping out to the root so that
    // the process does not sit in the folder being deleted.
    const int code = Explore(engine_options, options, json_file, script_file, work_dir, verbose);
    // Nothing in a fresh work folder outlives the run but what was asked for by name (the engine,
    // which saves its settings when it ends, is gone by now).
    if (fresh && code != 2 && chdir("/") == 0) std::filesystem::remove_all(work_dir, ec);
    return code;
}
