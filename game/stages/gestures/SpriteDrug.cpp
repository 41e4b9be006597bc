/*
 * Scrolls a sprite through its vertical uv offset, measured from the press point rather than added
 * up per drag event.
 */
#include "game/stages/gestures/SpriteDrug.h"

#include <algorithm>
#include <cmath>

#include "game/stages/gestures/PointerWorld.h"
#include "platform/ui/Sprite.h"

namespace vn {

void SpriteDrug::OnPointerDown() {
    const Vec2 p = PointerScreen();
    test = {p.x, p.y, screenPoint.z};
    if (auto* sprite = Owner()->GetComponent<Sprite>()) test2 = sprite->uv_offset;
}

void SpriteDrug::OnPointerDrag() {
    auto* sprite = Owner()->GetComponent<Sprite>();
    if (!sprite) return;
    float v = test2.y + (test.y - PointerScreen().y) * 0.0007f;
    // Subtracting the floor wraps both ways: 1.04 becomes 0.04 and -0.1 becomes 0.9.
    v = std::clamp(v - std::floor(v), 0.f, 1.f);
    sprite->uv_offset = {0, v};
}

}  // namespace vn
