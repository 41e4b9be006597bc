/*
 * Turns pointer drags into a gradual fade of a sprite. Each drag event starts a short check that
 * samples the pointer twice and adds progress only if it moved enough.
 */
#include "game/stages/gestures/Scrub.h"

#include <algorithm>
#include <cmath>

#include "game/stages/gestures/PointerWorld.h"
#include "game/util/MyExtention.h"
#include "platform/core/Time.h"

namespace vn {

void Scrub::OnPointerDrag() {
    StartTask(Check(), "Scrub.Check");
}

Task Scrub::Check() {
    // The second sample comes 0.01 seconds later, and both axes must have grown by at least
    // sensitivity.
    const Vec2 before = PointerScreen();
    co_await WaitSeconds(0.01);
    const Vec2 after = PointerScreen();
    // Absolute coordinates are compared, so only rubbing right and up counts.
    if (!(std::fabs(after.x) >= std::fabs(before.x) + sensitivity &&
          std::fabs(after.y) >= std::fabs(before.y) + sensitivity))
        co_return;
    scrub_count += float(Time::DeltaTime()) / (scrub_time * 10);
    if (scrub_count <= scrub_time * 10) {
        // The factor applies to the alpha still left, so the fade compounds: at a count of 0.5
        // each passed check halves it.
        if (scrub_sprite) scrub_sprite->color.a *= 1 - std::min(1.f, scrub_count);
        co_return;
    }
    if (scrub_obj) MyExtention::SetCollider(scrub_obj->GetComponent<Component>(), false);
    if (scrub_sprite) scrub_sprite->color.a = 0;
    if (!clear.Empty()) clear.Invoke();
}

}  // namespace vn
