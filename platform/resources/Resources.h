#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/ResourceBundle.h"

namespace vn {

// The packaged data folder (content/). Every name is relative to its root and must stay inside it:
// absolute paths and ".." are refused with a log line. Set the root once at start-up.
class Resources {
  public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static std::optional<std::string> ReadText(std::string_view relative);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view relative);
    static bool Exists(std::string_view relative);
    // Where a resource lives on disk, for libraries that open files themselves (images, sounds).
    static std::optional<std::filesystem::path> FullPath(std::string_view relative);

    // The bundle over the folder bundles/<name>/; none (logged) when there is no such folder.
    static std::optional<ResourceBundle> LoadBundle(std::string_view name);
};

}  // namespace vn
