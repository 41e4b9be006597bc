#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/player/Player.h"
#include "tools/devserver/DevServer.h"

namespace vn {

// The play command's stand-in for the published spreadsheet: a devserver inside the game on a free
// loopback port. None (logged) when it cannot listen; the game then seeds from its built-in sheets.
std::unique_ptr<DevServer> StartEmbeddedDevServer(const std::string& content_dir);

// Hands the command line's build settings to the game, the embedded server's sheet URL first so
// that a --set of the same key wins.
void InstallBuildSettings(const std::vector<std::string>& sets, const DevServer* server);

// The server's request record as the player's `request` conditions read it (query and form fields
// together, the query's first).
std::function<std::vector<ReceivedRequest>()> RequestRecord(const DevServer& server);

}  // namespace vn
