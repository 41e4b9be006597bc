#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SdlPtr.h"

namespace vn {

// Texture ids and what they stand for. Ids are never reused, so an id the text cache has dropped
// cannot come back as someone else's picture; it simply draws nothing.
class TextureStore {
  public:
    struct Entry {
        TexturePtr texture;  // null when the backend does not draw
        Vec2 size;           // layout size in logical pixels
        int texels_w = 0, texels_h = 0;
        std::shared_ptr<const std::string> svg;  // a vector picture's source, rasterised again as drawn
    };

    TextureId Add(TexturePtr texture, Vec2 size, std::shared_ptr<const std::string> svg = nullptr);
    const Entry* Find(TextureId id) const;
    void Remove(TextureId id);

  private:
    std::map<TextureId, Entry> entries_;
    TextureId next_ = 1;
};

}  // namespace vn
