#pragma once

namespace vn {

class GameObject;
class Component;

// What a trigger or collision notification tells about the other side.
struct Contact {
    GameObject* other = nullptr;
    Component* other_collider = nullptr;
    bool is_2d = true;
};

}  // namespace vn
