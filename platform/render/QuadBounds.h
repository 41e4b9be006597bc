#pragma once
#include "platform/render/RenderBackend.h"

namespace vn {

// The upright rectangle a quad covers once turned about its pivot.
RectF QuadBounds(const DrawQuad& quad);

// Whether any of the quad can show: it has area and alpha and reaches into the logical screen and
// its clip. Quads that cannot show are not drawn at all (a room's other screens, faded-out panels).
bool QuadShows(const DrawQuad& quad);

}  // namespace vn
