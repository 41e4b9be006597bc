#include "platform/ui/ArtLibrary.h"

#include <filesystem>
#include <system_error>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace vn {

TextureId ArtLibrary::Get(RenderBackend& backend, const std::string& relative, const GameObject* user) {
    if (&backend != backend_) {
        textures_.clear();
        backend_ = &backend;
    }
    if (auto it = textures_.find(relative); it != textures_.end()) return it->second;

    const std::filesystem::path path = std::filesystem::path(root_) / relative;
    std::error_code error;
    TextureId id = 0;
    if (!std::filesystem::is_regular_file(path, error)) {
        // The backend would log a bare path; this line also says who wanted it.
        Log::Warn("ui: missing art \"" + relative + "\" under " + root_ +
                  (user ? " (for " + user->Path() + ")" : std::string()) + "; drawn as a flat colour");
    } else {
        id = backend.LoadTexture(path.string());  // logs itself when the file does not decode
    }
    textures_.emplace(relative, id);
    return id;
}

}  // namespace vn
