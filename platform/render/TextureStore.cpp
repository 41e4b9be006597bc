/*
 * Hands out texture ids from a rising counter and keeps each entry in a map. A pointer from Find
 * stays valid until Remove erases that id.
 */
#include "platform/render/TextureStore.h"

namespace vn {

TextureId TextureStore::Add(TexturePtr texture, Vec2 size, std::shared_ptr<const std::string> svg) {
    Entry entry;
    // A null texture leaves the texel counts at 0; a failed query falls back to the layout size.
    if (texture && SDL_QueryTexture(texture.get(), nullptr, nullptr, &entry.texels_w, &entry.texels_h) != 0) {
        entry.texels_w = int(size.x);
        entry.texels_h = int(size.y);
    }
    entry.texture = std::move(texture);
    entry.size = size;
    entry.svg = std::move(svg);
    const TextureId id = next_++;
    entries_.emplace(id, std::move(entry));
    return id;
}

const TextureStore::Entry* TextureStore::Find(TextureId id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

void TextureStore::Remove(TextureId id) {
    entries_.erase(id);
}

}  // namespace vn
