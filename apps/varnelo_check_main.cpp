// The content check: every scene, prefab, text file and sheet against each other and against the
// names the stage code uses; one line per finding, exit 1 when there is any.
#include <cstdio>
#include <string_view>

#include "apps/AppSetup.h"
#include "apps/ContentCheck.h"
#include "platform/core/Log.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: varnelo-check [--content DIR] [--sources DIR] [--verbose]\n"
                 "Checks the content folder (default: the packaged one) against the stage code in the\n"
                 "source tree (default: the one it was built from); prints one line per finding.\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string content;
    std::string sources = VN_SOURCE_DIR;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // A flag standing last has no value to take, so it misses this branch and is reported as
        // an unknown argument. Otherwise the value is consumed here, even if it begins with a
        // dash.
        if ((a == "--content" || a == "--sources") && i + 1 < argc) {
            (a == "--content" ? content : sources) = argv[++i];
        } else if (a == "--verbose") {
            verbose = true;
        } else {
            if (a != "--help" && a != "-h")
                std::fprintf(stderr, "varnelo-check: unknown argument: %s\n", argv[i]);
            Usage();
            // Bad arguments and an engine that does not start both give 2, which keeps 1 for a
            // check that ran and found something.
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }
    vn::Log::SetStderrLevel(verbose ? vn::Log::Level::Info : vn::Log::Level::Error);
    vn::RegisterAllComponents();
    vn::EngineOptions options;
    options.content_dir = content;
    options.video = vn::VideoMode::Offscreen;
    options.audio = false;
    options.seed = 1;
    vn::AppArgs args;
    args.engine = options;
    args.temporary_data_dir = true;
    // The folder is set on the copy in args, since that is what the engine is built from, not the
    // options above. The guard declared next comes before the engine and is therefore destroyed
    // after it, so the folder outlasts the engine using it.
    args.engine.data_dir = vn::FreshTemporaryDataDir();
    vn::TemporaryDataDir temporary(args);
    vn::Engine engine(args.engine);
    if (!engine.Init()) {
        std::fprintf(stderr, "varnelo-check: the engine could not start\n");
        return 2;
    }
    vn::ContentCheck check(engine, sources);
    const auto findings = check.CheckAll();
    // Findings go to stdout and the log to stderr, so the list can be piped on by itself, one
    // finding a line.
    for (const vn::ContentFinding& f : findings) std::printf("%s\n", f.Text().c_str());
    if (findings.empty()) std::printf("content check: no findings\n");
    return findings.empty() ? 0 : 1;
}
