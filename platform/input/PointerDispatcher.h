#pragma once
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace vn {

class Input;

// Routes the primary pointer to the object under it, once per frame after input is polled:
// Enter/Over/Exit as the hover changes, Down on press, Drag every later frame while held (to the
// pressed object, wherever the pointer is), Up on release (to the pressed object) and UpAsButton when
// released over that same object. Objects destroyed or deactivated mid-gesture are dropped.
// A pointer that stays still over a scene where nothing moved keeps its object without a new pick.
class PointerDispatcher {
  public:
    explicit PointerDispatcher(Input& input) : input_(input) {}

    void Dispatch();

    // The object under a screen point: the topmost 2D collider (through the UI camera), else the
    // nearest 3D box on the main camera's ray. One query of each at most.
    static GameObject* PickAt(Vec2 screen);

    GameObject* Hovered() const { return hovered_.Get(); }
    GameObject* Pressed() const { return pressed_.Get(); }

  private:
    using Hook = void (Component::*)();
    static void Raise(const Ref<GameObject>& target, Hook hook);
    void Release(const Ref<GameObject>& hit);
    // What the last pick depended on: the same key picks the same object.
    struct PickKey {
        bool present = false;
        Vec2 screen;
        std::uint64_t transforms = 0, world = 0;
        friend bool operator==(const PickKey&, const PickKey&) = default;
    };
    static PickKey KeyNow(const Input& input);

    Input& input_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    std::optional<PickKey> picked_;
};

}  // namespace vn
