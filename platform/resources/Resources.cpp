/*
 * Gives access to the content folder through one root path shared by the whole process. FullPath
 * is the gate: reads, existence checks and bundle loading pass through it, so an unset root or a
 * name that could leave the folder is refused in one place. SetRoot therefore has to run before
 * the first lookup.
 */
#include "platform/resources/Resources.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/resources/ResourcePath.h"

namespace vn {

namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}

const std::filesystem::path& Resources::Root() {
    return RootPath();
}

std::optional<std::filesystem::path> Resources::FullPath(std::string_view relative) {
    // Joined to an empty root, a name would be looked up in the process's working directory.
    if (RootPath().empty()) {
        Log::Error("resources: no content folder set; cannot find \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    return ResolveInside(RootPath(), relative);
}

std::optional<std::string> Resources::ReadText(std::string_view relative) {
    auto path = FullPath(relative);
    return path ? ReadFileText(*path) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view relative) {
    auto path = FullPath(relative);
    return path ? ReadFileBytes(*path) : std::nullopt;
}

// True for folders as well as files. A missing file logs nothing, but a refused name still does.
bool Resources::Exists(std::string_view relative) {
    auto path = FullPath(relative);
    std::error_code ec;
    return path && std::filesystem::exists(*path, ec);
}

// ResolveInside would let "a/b" and "." through, the latter naming the bundles folder itself, so
// both are refused here first.
std::optional<ResourceBundle> Resources::LoadBundle(std::string_view name) {
    // One plain folder name: "myresources", never "../x" or "a/b".
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
        Log::Error("resources: refused bundle name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    auto folder = FullPath("bundles/" + std::string(name));
    if (!folder) return std::nullopt;
    return ResourceBundle::FromFolder(std::string(name), *folder);
}

}  // namespace vn
