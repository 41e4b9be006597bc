/*
 * Changes the shown screen by exchanging object positions. InitScreen has to run first, because it
 * records the centre from screen 0.
 */
#include "game/engine/ScreenManager.h"

#include "platform/core/Log.h"

namespace vn {

// Null for an index outside the list as well as for an empty reference, so callers need one check.
GameObject* ScreenManager::ScreenObject(int n) const {
    if (n < 0 || n >= int(settings.size())) return nullptr;
    return settings[std::size_t(n)].obj.Get();
}

void ScreenManager::InitScreen() {
    if (GameObject* first = ScreenObject(0))
        center_pos = first->transform.LocalPosition();
    else
        Log::Error("ScreenManager: " + Owner()->Path() + " has no screen 0");
    now_screen = 0;
}

bool ScreenManager::ScreenMove(int n) {
    GameObject* next = ScreenObject(n);
    GameObject* shown = ScreenObject(now_screen);
    if (!next || !shown) {
        Log::Warn("ScreenManager: no screen " + std::to_string(n) + " in " + Owner()->Path());
        return false;
    }
    prev_screen = now_screen;
    now_screen = n;
    // The old screen takes next's place before next moves; the other way round that position would
    // be lost. With n equal to now_screen, the object just ends at center_pos.
    shown->transform.SetLocalPosition(next->transform.LocalPosition());
    next->transform.SetLocalPosition(center_pos);
    return true;
}

}  // namespace vn
