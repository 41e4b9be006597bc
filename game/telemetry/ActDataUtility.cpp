/*
 * Holds the one ActDataAsset of the process, filled on first use or by Reload; a file that cannot
 * be read gives an empty asset.
 */
#include "game/telemetry/ActDataUtility.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace vn {
namespace {
std::optional<ActDataAsset> assetdata;
}  // namespace

ActDataAsset& ActDataUtility::GetAssetData() {
    if (!assetdata) assetdata = Load();
    return *assetdata;
}

void ActDataUtility::Reload() {
    // References from GetAssetData stay valid and see the new entries.
    assetdata = Load();
}

ActDataAsset ActDataUtility::Load() {
    const std::optional<std::string> text = Resources::ReadText(kAssetPath);
    if (!text) {
        Log::Error(std::string(kAssetPath) + ": missing; the application data store is empty");
        return {};
    }
    return ActDataAsset::FromJson(*text, kAssetPath);
}

}  // namespace vn
