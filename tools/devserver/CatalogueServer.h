#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tools/devserver/DevServer.h"

namespace vn {

// The content server's in-house ad catalogue on the devserver:
//   GET [/prefix]/<app>/json/jsoncheck.php?version=..&os=..   the names, separated by ","
//   GET [/prefix]/<app>/json/adcheck.php?version=..&os=..     the catalogue version, one integer
//   GET [/prefix]/<app>/json/NAME.json                         one catalogue, 404 for a name it lacks
// By default it offers the game's built-in catalogues (content/json_files.data and content/json/)
// at version 3. Faults apply by path as everywhere on the devserver. Safe to configure while running.
class CatalogueServer {
  public:
    static constexpr const char* kAppName = "varnelo";
    static constexpr int kDefaultVersion = 3;

    CatalogueServer(DevServer& server, const std::filesystem::path& content_dir);

    static std::string ListPath() { return std::string("/") + kAppName + "/json/jsoncheck.php"; }
    static std::string VersionPath() { return std::string("/") + kAppName + "/json/adcheck.php"; }
    static std::string FilePath(const std::string& name) {
        return std::string("/") + kAppName + "/json/" + name + ".json";
    }

    // The list answered as it stands (names the game must refuse included).
    void SetList(std::string body);
    void SetVersion(std::string body);
    // The catalogue NAME answers `json`; none takes it away (404).
    void SetFile(const std::string& name, std::optional<std::string> json);

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace vn
