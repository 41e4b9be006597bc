/*
 * Runs a DevServer inside the program and points the game at it. StartEmbeddedDevServer gives a
 * running server or null, InstallBuildSettings takes that pointer, null included, and turns its
 * address into build settings, and RequestRecord hands the server's recorded requests to the
 * player in the player's own type.
 */
#include "apps/EmbeddedDevServer.h"

#include "game/app/BuildConfig.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "tools/devserver/ActionLog.h"
#include "tools/devserver/CatalogueServer.h"
#include "tools/devserver/InHouseAdPage.h"
#include "tools/devserver/MakerApi.h"
#include "tools/devserver/SettingsDocument.h"
#include "tools/devserver/ShareText.h"

namespace vn {

std::unique_ptr<DevServer> StartEmbeddedDevServer(const std::string& content_dir) {
    DevServerOptions options;
    options.content_dir = content_dir.empty() ? DefaultContentDir() : content_dir;
    auto server = std::make_unique<DevServer>(options);
    if (!server->Start()) {
        Log::Warn("the embedded devserver did not start; the first start uses the built-in sheets");
        return nullptr;
    }
    // The maker's API lives on as long as the server: its routes keep their own state.
    MakerApi maker_api(*server);
    // These helpers are locals too and end with this function while the server goes on, so nothing
    // they leave at the server may refer back to them.
    SettingsDocument settings_document(*server);
    ActionLog action_log(*server);
    CatalogueServer catalogue(*server, options.content_dir);
    InHouseAdPage in_house_ad(*server);
    ShareText share_text(*server);
    Log::Info("embedded devserver at " + server->BaseUrl());
    return server;
}

void InstallBuildSettings(const std::vector<std::string>& sets, const DevServer* server) {
    std::vector<std::string> all;
    if (server) {
        // Everything the game asks of the maker's servers and the spreadsheet goes to the devserver.
        all.push_back("SHEET_BASE_URL=" + server->BaseUrl());
        all.push_back("DOMAIN=" + server->BaseUrl());
        // If the base URL is H, the two lower-case keys get H/ and H/sub/, while the two above get
        // H with no slash added.
        all.push_back("baseurl=" + server->BaseUrl() + "/");
        all.push_back("subbaseurl=" + server->BaseUrl() + "/sub/");
    }
    all.insert(all.end(), sets.begin(), sets.end());
    BuildConfig::SetCommandLine(std::move(all));
}

// The returned function keeps a reference, so the server must outlive it. Each call copies the
// whole record anew.
std::function<std::vector<ReceivedRequest>()> RequestRecord(const DevServer& server) {
    return [&server] {
        std::vector<ReceivedRequest> out;
        for (const RecordedRequest& r : server.Requests()) {
            out.push_back(ReceivedRequest{r.method, r.path, r.fields});
        }
        return out;
    };
}

}  // namespace vn
