/*
 * Moves a sprite's texture offset according to speed and frame time.
 */
#include "game/presentation/TextureOffset.h"

#include <cmath>

#include "platform/core/Time.h"

namespace vn {

void TextureOffset::Start() {
    sprite_ = Owner()->GetComponent<Sprite>();
    if (!sprite_) SetEnabled(false);
    init_speed = speed;
}

void TextureOffset::Run() {
    const float dt = float(Time::DeltaTime());
    offset_x -= dt * speed.x / 100.f;
    offset_y -= dt * speed.y / 100.f;
    // At speed 50 and 0.02 second frames, each step is -0.01, restarting near -1.
    if (std::fabs(offset_x) >= 1) offset_x = 0;
    if (std::fabs(offset_y) >= 1) offset_y = 0;
    if (sprite_) sprite_->uv_offset = {offset_x, offset_y};
}

}  // namespace vn
