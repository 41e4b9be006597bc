#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

// A named set of assets, one file each, found by file name without its extension
// ("SAVEDATA" is SAVEDATA.csv). The folder is listed once, when the bundle is loaded.
class ResourceBundle {
  public:
    // Lists `folder`; none (logged) when it is not a readable folder.
    static std::optional<ResourceBundle> FromFolder(std::string name, const std::filesystem::path& folder);

    const std::string& Name() const { return name_; }
    bool Contains(std::string_view asset_name) const;
    std::vector<std::string> AssetNames() const;  // sorted
    // Missing assets give none and one log line.
    std::optional<std::string> LoadText(std::string_view asset_name) const;
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view asset_name) const;

  private:
    ResourceBundle(std::string name, std::map<std::string, std::filesystem::path, std::less<>> assets)
        : name_(std::move(name)), assets_(std::move(assets)) {}
    const std::filesystem::path* Find(std::string_view asset_name) const;

    std::string name_;
    std::map<std::string, std::filesystem::path, std::less<>> assets_;
};

}  // namespace vn
