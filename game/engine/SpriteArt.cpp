/*
 * Reads and changes a sprite's picture by bare file name.
 */
#include "game/engine/SpriteArt.h"

#include <filesystem>

namespace vn {

std::string SpriteName(const Sprite& sprite) {
    return std::filesystem::path(sprite.art).stem().string();
}

// "ui/a.png" set to "b" becomes "ui/b.png"; a path without an extension gets ".svg". The result is
// written with forward slashes on every platform.
void SetSpriteName(Sprite& sprite, const std::string& name) {
    std::filesystem::path art(sprite.art);
    const std::string extension = art.has_extension() ? art.extension().string() : ".svg";
    sprite.SetArt((art.parent_path() / (name + extension)).generic_string());
}

}  // namespace vn
