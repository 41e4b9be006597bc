/*
 * Shows close-ups by moving them: a view is brought to this object's place and later returned to
 * its recorded parking position. Show, Change, Back and Close keep up_data, now_up and prev_up in
 * step with those moves.
 */
#include "game/engine/UpscreenManager.h"

namespace vn {

void UpscreenManager::InitUpscreen() {
    now_up.clear();
    prev_up.clear();
    up_data.clear();
    UpscreenSet();
}

void UpscreenManager::Register(GameObject* view) {
    objects.emplace_back(view);
    // Index i in positions belongs to index i in objects. The present position is what gets
    // recorded, so views must be parked when UpscreenSet runs.
    positions.push_back(view->transform.Position());
}

void UpscreenManager::UpscreenSet() {
    objects.clear();
    positions.clear();
    for (GameObject* child : Owner()->Children()) {
        const std::string& name = child->Name();
        if (name == "Blocker" || name == "Limiter") continue;
        // A mere container: its children are registered in its place.
        if (name == "Common") {
            for (GameObject* shared : child->Children()) Register(shared);
            continue;
        }
        Register(child);
    }
}

bool UpscreenManager::Knows(const std::string& name) const {
    for (const auto& view : objects)
        if (view && view->Name() == name) return true;
    return false;
}

void UpscreenManager::UpscreenEnable(const std::string& name) {
    for (const auto& view : objects) {
        GameObject* o = view.Get();
        if (!o || o->Name() != name) continue;
        const Vec3 here = transform().LocalPosition();
        // Only x and y are taken over; the view keeps its own depth.
        o->transform.SetPosition({here.x, here.y, o->transform.Position().z});
        return;
    }
}

void UpscreenManager::UpscreenDisable(const std::string& name) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* o = objects[i].Get();
        if (!o || o->Name() != name) continue;
        o->transform.SetPosition(positions[i]);
        return;
    }
}

void UpscreenManager::Show(const std::string& name) {
    if (now_up.empty()) {
        UpscreenEnable(name);
    } else {
        UpscreenDisable(now_up);
        UpscreenEnable(name);
        prev_up = now_up;
    }
    up_data.push_back(name);
    now_up = name;
}

// Replaces the top entry and leaves prev_up alone, so Back still leads to the view below.
void UpscreenManager::Change(const std::string& name) {
    UpscreenDisable(now_up);
    UpscreenEnable(name);
    if (up_data.empty())
        up_data.push_back(name);
    else
        up_data.back() = name;
    now_up = name;
}

void UpscreenManager::Back() {
    UpscreenDisable(now_up);
    UpscreenEnable(prev_up);
    if (!up_data.empty()) up_data.pop_back();
    now_up = prev_up;
    // With A, B, C open, Back pops C, shows B and makes A the previous view; the next Back shows A
    // and leaves prev_up empty.
    prev_up = up_data.size() >= 2 ? up_data[up_data.size() - 2] : std::string();
}

void UpscreenManager::Close() {
    UpscreenDisable(now_up);
    up_data.clear();
    now_up.clear();
    prev_up.clear();
}

}  // namespace vn
