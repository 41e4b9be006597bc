/*
 * Runs the development server from the command line until SIGINT or SIGTERM. Arguments and the
 * content folder are checked first, then the signals are blocked, the server and the objects that
 * plug into it are built, and the server is started. The main thread then sleeps in sigwait and
 * stops the server when a signal comes. The exit code is 2 for bad arguments, 1 for a failed
 * start-up and 0 after a stop.
 */
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "tools/devserver/ActionLog.h"
#include "tools/devserver/CatalogueServer.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/InHouseAdPage.h"
#include "tools/devserver/MakerApi.h"
#include "tools/devserver/SettingsDocument.h"
#include "tools/devserver/ShareText.h"

namespace {
int Usage() {
    std::fprintf(stderr, "usage: devserver [--port N] [--content DIR] [--in-house-ad]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    vn::DevServerOptions options{VN_CONTENT_DIR, 0, true};
    // The install ping's answer lets the start-up show the in-house ad panel.
    bool answer_in_house_ad = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A trailing "--port" with no value fails this test and falls through to the usage
        // message.
        if (arg == "--port" && i + 1 < argc) {
            const char* text = argv[++i];
            const char* end = text + std::strlen(text);
            auto [stop, error] = std::from_chars(text, end, options.port);
            // The number must fill the whole argument: "80x" stops before the end and is refused,
            // as is 70000 for its range. Port 0 is accepted.
            if (error != std::errc() || stop != end || options.port < 0 || options.port > 65535)
                return Usage();
        } else if (arg == "--content" && i + 1 < argc) {
            options.content_dir = argv[++i];
        } else if (arg == "--in-house-ad") {
            answer_in_house_ad = true;
        } else {
            return Usage();
        }
    }
    std::error_code error;
    if (!std::filesystem::is_directory(options.content_dir, error)) {
        vn::Log::Error("devserver: no content folder at " + options.content_dir.string());
        return 1;
    }

    // Blocked before the server's threads exist, so they inherit the mask and only sigwait sees them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    if (pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr) != 0) {
        vn::Log::Error("devserver: cannot block SIGINT/SIGTERM");
        return 1;
    }

    vn::DevServer server(options);
    vn::MakerApi maker_api(server);
    // The answer is set before Start, so the first request already sees it.
    if (answer_in_house_ad) {
        vn::InitAnswer answer;
        answer.jisha_webview = true;
        maker_api.SetInitAnswer(answer);
    }
    vn::SettingsDocument settings_document(server);
    vn::ActionLog action_log(server);
    vn::CatalogueServer catalogue(server, options.content_dir);
    vn::InHouseAdPage in_house_ad(server);
    vn::ShareText share_text(server);
    if (!server.Start()) return 1;
    std::printf("devserver listening on %s\n", server.BaseUrl().c_str());
    // Standard output is fully buffered when it is a pipe, so without the flush a script waiting
    // for the address would not see it while the server runs.
    std::fflush(stdout);

    int signal_number = 0;
    // A signal that arrived during set-up is still pending, so sigwait returns at once. If sigwait
    // fails, the server is stopped as well.
    if (sigwait(&stop_signals, &signal_number) != 0) vn::Log::Error("devserver: sigwait failed");
    server.Stop();
    return 0;
}
