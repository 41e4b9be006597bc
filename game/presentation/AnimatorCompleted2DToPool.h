#pragma once
#include <functional>
#include <string>

#include "game/presentation/BaseObject.h"
#include "platform/ui/SpriteAnimator.h"

namespace vn {

// Plays a named animation state and returns to the pool at its end. A state is a child object of
// that name carrying a sprite animator; `anima` is the default state.
class AnimatorCompleted2DToPool : public BaseObject {
  public:
    using Callback = std::function<void()>;
    static constexpr const char* kDefaultState = "タップ爆発";

    Ref<SpriteAnimator> anima;
    Callback AnimaEnd;
    Callback subevent;
    Ref<GameObject> targetinfo;

    void StartUp(Callback callback, Callback sub_callback);
    void StartUp(const std::string& state, Callback callback, Callback sub_callback);
    void StartUp(const std::string& state, GameObject* target, Callback callback, Callback sub_callback);
    void StartUp(GameObject* parent, Vec3 local_position, Callback callback, Callback sub_callback);
    void StartUp(Vec3 world_position, Callback callback, Callback sub_callback);

    void SubEventStart();
    void AnimationCompleted();

    // The animator of a state, by name.
    static SpriteAnimator* StateAnimator(GameObject& object, const std::string& state,
                                         SpriteAnimator* fallback);
};

}  // namespace vn
