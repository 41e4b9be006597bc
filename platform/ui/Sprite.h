#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace vn {

// A picture from the art root stretched over the widget's rect and tinted by its colour.
// Without art (or with missing art) it is a flat rectangle in its colour.
class Sprite : public Widget {
  public:
    std::string art;  // relative to the art root, "ui/btn_back.svg"
    bool flip_x = false;
    bool flip_y = false;
    Vec2 uv_offset{0, 0};      // scrolls the texture (0..1 of its size)
    Vec2 uv_scale{1, 1};       // repeats the texture (values > 1 tile it)
    bool keep_aspect = false;  // fit the picture inside the rect instead of stretching it

    void SetArt(std::string path) { art = std::move(path); }

    void Draw(RenderBackend& backend, const DrawState& state) override;
};

}  // namespace vn
