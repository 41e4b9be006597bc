#pragma once
#include <vector>

#include "game/util/AddEventDelegate.h"
#include "platform/core/Component.h"

namespace vn {

enum class AnimationTyoe { Constant = 0, Curve = 1 };

// Moves its object in a straight line onto a target over `time` seconds, then runs its completion.
class ObjectLiner : public Component {
  public:
    AnimationTyoe type = AnimationTyoe::Constant;
    Ref<GameObject> target_obj;
    float time = 1;
    std::vector<Vec2> curve{{0, 0}, {1, 1}};  // (t, value) keys, straight between them
    Ref<AddEventDelegate> completed_event;
    double starttime = 0;
    Vec3 start;
    Ref<GameObject> this_obj;

    float Evaluate(float t) const;

    void OnEnable() override;
    void Update() override;
};

}  // namespace vn
