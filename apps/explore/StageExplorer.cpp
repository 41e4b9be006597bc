/*
 * Boots the game, brings it into one stage and searches the states that can be reached from there,
 * then judges the resulting graph. A StageProbe plays the moves, and the entry script is built up
 * line by line so that it describes the whole way into the stage for Search. Facts about the stage
 * are gathered between entry and search, and Analyse weighs them against the graph. A failing step
 * returns early with the error set and ok still false.
 */
#include "apps/explore/StageExplorer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/explore/StageProbe.h"
#include "game/app/CSVReader.h"
#include "game/engine/GameManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"

namespace vn {

namespace {

constexpr int kStages = 8;

// The number of a stage scene ("Stage03" is 3), 0 for any other scene.
int StageNumber(const std::string& scene) {
    if (scene.rfind("Stage", 0) != 0) return 0;
    int number = 0;
    const char* begin = scene.data() + 5;
    const char* end = scene.data() + scene.size();
    const auto [at, error] = std::from_chars(begin, end, number);
    // The whole rest of the name must be digits: "Stage", "Stage3b" and a number too large for int
    // all give 0.
    return error == std::errc() && at == end ? number : 0;
}

std::vector<std::vector<std::string>> ReadHintSheet(const std::string& content_dir) {
    const std::filesystem::path path = std::filesystem::path(content_dir) / "bundles/myresources/HINT.csv";
    std::ifstream in(path);
    if (!in) {
        Log::Warn("explore: cannot read " + path.string() + "; every hint counts as missing");
        return {};
    }
    std::stringstream text;
    // An empty file sets the stream's fail bit here, but str() still yields an empty string to
    // parse.
    text << in.rdbuf();
    return CSVReader().ParseCSV(text.str());
}

bool Packaged(const std::string& text) {
    return !text.empty() && text != "None";
}

// A loopback port that was free a moment ago: nothing listens there, so a connection is refused.
int ClosedLoopbackPort() {
    constexpr int kFallback = 9;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return kFallback;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = kFallback;
    // The port is still zero from the initialiser, so bind lets the system pick a free one and
    // getsockname reads it back. If either call fails, the fallback stands.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

}  // namespace

std::vector<std::string> ExploreBuildSettings() {
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort());
    return {"SetupLoadType=Local", "HintLoadType=Local",       "SHEET_BASE_URL=" + nowhere,
            "DOMAIN=" + nowhere,   "baseurl=" + nowhere + "/", "subbaseurl=" + nowhere + "/sub/"};
}

ExploreOutcome ExploreStage(Engine& engine, const ExploreOptions& options) {
    ExploreOutcome out;
    const std::string& stage = options.stage;
    // The prologue ends where the stage begins; a stage ends on its clear panel.
    const StageGoal goal = stage == "Opening" ? StageGoal{"Stage01", ""} : StageGoal{"", "BtnClear"};
    out.facts.stage = stage;
    // Gives "scene Stage01" for the prologue and "active BtnClear" for a stage.
    out.facts.goal_condition = goal.scene.empty() ? "active " + goal.active : "scene " + goal.scene;

    StageProbe probe(engine, stage, goal, options.every_hand);
    out.facts.every_hand = options.every_hand;
    std::vector<std::string> entry = {"start Boot", "until scene Title 30"};
    if (!probe.Replay(entry, out.error)) return out;
    const int number = StageNumber(stage);
    // Stage03 stores ClearStage1 and ClearStage2, without zero padding. The prologue counts as 0
    // and stores nothing, as does a number above kStages.
    for (int earlier = 1; number <= kStages && earlier < number; ++earlier) {
        const std::string key = "ClearStage" + std::to_string(earlier);
        engine.Settings().SetString(key, "Clear");
        // The value was set directly, so the script needs a matching line.
        entry.push_back("store " + key + " Clear");
    }
    if (options.before_entry) options.before_entry(engine);
    std::vector<std::string> played;
    // Enter also notes the tasks still running once the stage has settled. Later moves don't wait
    // for those, so it has to come before the search.
    if (!probe.Enter({"start " + stage}, played, out.error)) return out;
    entry.insert(entry.end(), played.begin(), played.end());
    if (!engine.Scenes().GetSceneByName(stage)) {
        out.error = "scene " + stage + " did not load";
        return out;
    }

    // Read these before Search plays moves that change the scene.
    out.facts.tappables = probe.TappableObjects();
    out.facts.progress_rows = probe.ProgressRows();
    out.facts.hint = ReadHintSheet(engine.Options().content_dir);
    if (GameManager* game = engine.Scenes().FindObjectOfType<GameManager>(); game && StageNumber(stage) > 0)
        out.facts.packaged_hint = Packaged(game->hint_dl) && Packaged(game->answer_dl);

    SearchOptions search = options.search;
    search.data_dir = engine.Options().data_dir;
    // Thousands of trials would each write the same lines; the log keeps the boot and the entry.
    const std::filesystem::path log_file =
        std::filesystem::path(engine.Options().data_dir) / engine.Options().log_file;
    Log::OpenFile("");
    Log::SetStderr(false);
    const bool searched = Search(probe, entry, search, out.graph, out.error);
    // Reopened before the result is checked, so a failed search gets its log file back too.
    Log::OpenFile(log_file.string());
    if (!searched) return out;
    out.findings = Analyse(out.graph, out.facts);
    out.ok = true;
    return out;
}

}  // namespace vn
