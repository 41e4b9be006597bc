#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace vn {

// What the state fingerprint needs to know of a component, worked out once for each dynamic type:
// the fingerprint looks at every component several times a move, and a chain of dynamic_casts for
// each of them cost more than the frames between the looks.
class ComponentKinds {
  public:
    enum Kind : std::uint16_t {
        kSprite = 1,
        kLabel = 2,
        kCollider = 4,  // 3D or 2D
        kAnimator = 8,
        kTweener = 16,
        kStoryText = 32,
        // The stage's managers the explorer reads in every state.
        kGameManager = 64,
        kItemManager = 128,
        kUpscreenManager = 256,
        kScreenManager = 512,
        kBtnManager = 1024,
        kQueryManager = 2048,
    };

    static unsigned Of(const Component& component);

    // The registered fields of the component's type that hold plain values (numbers, flags, names
    // and lists of them), with their writers; none for an unregistered type.
    static const std::vector<const FieldInfo*>& ValueFields(const Component& component);
};

}  // namespace vn
