/*
 * Serves a comma-joined name list, a version and JSON bodies from one in-memory state. The
 * constructor fills that state from disk once and registers the routes; afterwards the setters are
 * what change an answer. Handlers and setters meet under the state's mutex. The list and the
 * bodies are separate once loaded, so SetList can offer a name that answers 404, and SetFile
 * leaves the list as it is.
 */
#include "tools/devserver/CatalogueServer.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/core/Log.h"

namespace vn {

struct CatalogueServer::State {
    std::mutex mutex;
    std::string list;
    std::string version = std::to_string(kDefaultVersion);
    std::map<std::string, std::string> files;
};

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

CatalogueServer::CatalogueServer(DevServer& server, const std::filesystem::path& content_dir)
    : state_(std::make_shared<State>()) {
    // The built-in catalogues, as the maker's server would offer the same set.
    if (std::optional<std::string> names = ReadFile(content_dir / "json_files.data")) {
        std::istringstream lines(*names);
        for (std::string name; std::getline(lines, name);) {
            if (name.empty()) continue;
            // A name whose file cannot be read is left out of both the list and the bodies, so the
            // initial list offers only names that can be fetched.
            if (std::optional<std::string> json = ReadFile(content_dir / "json" / (name + ".json"))) {
                state_->list += (state_->list.empty() ? "" : ",") + name;
                state_->files[name] = *json;
            }
        }
    } else {
        Log::Warn("devserver: no built-in catalogue list in " + content_dir.string());
    }
    // The handlers hold their own reference, so the state outlives this object while the server
    // keeps its routes. It was filled without the lock because no handler could reach it yet.
    auto state = state_;
    const std::string app = std::string("/") + kAppName + "/json/";
    server.Route("GET", "(/.*)?" + app + R"(jsoncheck\.php)",
                 [state](const httplib::Request&, httplib::Response& response) {
                     std::lock_guard lock(state->mutex);
                     response.set_content(state->list, "text/plain");
                 });
    server.Route("GET", "(/.*)?" + app + R"(adcheck\.php)",
                 [state](const httplib::Request&, httplib::Response& response) {
                     std::lock_guard lock(state->mutex);
                     response.set_content(state->version, "text/plain");
                 });
    server.Route("GET", "(/.*)?" + app + R"(([A-Za-z0-9_-]+)\.json)",
                 [state](const httplib::Request& request, httplib::Response& response) {
                     // Group 1 is the optional prefix, so the name is group 2:
                     // "/x/varnelo/json/a1.json" gives "a1".
                     const std::string name = request.matches[2];
                     std::lock_guard lock(state->mutex);
                     auto it = state->files.find(name);
                     if (it == state->files.end()) {
                         response.status = 404;
                         response.set_content("no catalogue " + name + "\n", "text/plain");
                         return;
                     }
                     response.set_content(it->second, "application/json");
                 });
}

void CatalogueServer::SetList(std::string body) {
    std::lock_guard lock(state_->mutex);
    state_->list = std::move(body);
}

void CatalogueServer::SetVersion(std::string body) {
    std::lock_guard lock(state_->mutex);
    state_->version = std::move(body);
}

void CatalogueServer::SetFile(const std::string& name, std::optional<std::string> json) {
    std::lock_guard lock(state_->mutex);
    if (json)
        state_->files[name] = std::move(*json);
    else
        state_->files.erase(name);
}

}  // namespace vn
