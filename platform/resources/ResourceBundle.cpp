/*
 * Turns one folder into a lookup from asset name to file path, then reads files on request.
 * FromFolder lists the folder and passes the finished map to the private constructor; the loaders
 * ask Find for a path and leave the reading to ReadFileText or ReadFileBytes. File contents are
 * not kept, so a file deleted after the listing is still found by name and fails when it is read.
 */
#include "platform/resources/ResourceBundle.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/resources/ResourcePath.h"

namespace vn {

std::optional<ResourceBundle> ResourceBundle::FromFolder(std::string name,
                                                         const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        Log::Error("resources: no bundle \"" + name + "\" at " + folder.string() + " (" + ec.message() + ")");
        return std::nullopt;
    }
    std::map<std::string, std::filesystem::path, std::less<>> assets;
    // A failed increment makes `it` the end iterator, so a listing error also ends the loop and is
    // caught by the ec test below it. An error from is_regular_file just skips that entry, as the
    // next increment overwrites ec.
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto& file = it->path();
        std::string asset = file.stem().string();
        if (asset.empty() || asset.starts_with(".") || !it->is_regular_file(ec)) continue;
        // try_emplace leaves an existing entry alone: if X.txt is listed before X.csv, `kept`
        // holds X.txt and is then switched to X.csv.
        auto [kept, added] = assets.try_emplace(asset, file);
        if (added) continue;
        // Directory order is arbitrary: keep the alphabetically first file so every run picks the same.
        if (file.filename() < kept->second.filename()) kept->second = file;
        Log::Warn("resources: bundle \"" + name + "\" has two files for asset \"" + asset + "\"; using " +
                  kept->second.filename().string());
    }
    if (ec) {
        Log::Error("resources: cannot list bundle \"" + name + "\" at " + folder.string() + " (" +
                   ec.message() + ")");
        return std::nullopt;
    }
    return ResourceBundle(std::move(name), std::move(assets));
}

// The result points into assets_, so it must not outlive the bundle.
const std::filesystem::path* ResourceBundle::Find(std::string_view asset_name) const {
    auto it = assets_.find(asset_name);
    if (it != assets_.end()) return &it->second;
    Log::Warn("resources: bundle \"" + name_ + "\" has no asset \"" + std::string(asset_name) + "\"");
    return nullptr;
}

// Asks the map directly instead of through Find, so a miss logs nothing.
bool ResourceBundle::Contains(std::string_view asset_name) const {
    return assets_.contains(asset_name);
}

std::vector<std::string> ResourceBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, path] : assets_) names.push_back(name);
    return names;
}

std::optional<std::string> ResourceBundle::LoadText(std::string_view asset_name) const {
    const auto* path = Find(asset_name);
    return path ? ReadFileText(*path) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ResourceBundle::LoadBytes(std::string_view asset_name) const {
    const auto* path = Find(asset_name);
    return path ? ReadFileBytes(*path) : std::nullopt;
}

}  // namespace vn
