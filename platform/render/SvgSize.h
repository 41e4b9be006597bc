#pragma once
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace vn {

// The size an SVG declares on its root element when both width and height are written as whole
// pixels ("720", "720px"), which is what SDL_image lays it out at. nullopt for anything else (units,
// fractions, percentages, a size only in the viewBox): those are rasterised to learn their size.
std::optional<Vec2> SvgDeclaredSize(std::string_view svg);
// The width and height of the root's viewBox, rounded up to whole pixels: the size an SVG without a
// declared size is laid out at. nullopt without a usable viewBox.
std::optional<Vec2> SvgViewBoxSize(std::string_view svg);

}  // namespace vn
