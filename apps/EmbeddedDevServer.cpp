#include "apps/EmbeddedDevServer.h"

#include "game/app/BuildConfig.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace vn {

std::unique_ptr<DevServer> StartEmbeddedDevServer(const std::string& content_dir) {
    DevServerOptions options;
    options.content_dir = content_dir.empty() ? DefaultContentDir() : content_dir;
    auto server = std::make_unique<DevServer>(options);
    if (!server->Start()) {
        Log::Warn("the embedded devserver did not start; the first start uses the built-in sheets");
        return nullptr;
    }
    Log::Info("embedded devserver at " + server->BaseUrl());
    return server;
}

void InstallBuildSettings(const std::vector<std::string>& sets, const DevServer* server) {
    std::vector<std::string> all;
    if (server) all.push_back("SHEET_BASE_URL=" + server->BaseUrl());
    all.insert(all.end(), sets.begin(), sets.end());
    BuildConfig::SetCommandLine(std::move(all));
}

}  // namespace vn
