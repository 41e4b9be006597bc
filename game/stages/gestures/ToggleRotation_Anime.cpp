/*
 * Steps through a list of angles by handing each turn to a rotation tween in a task. The index
 * moves on as soon as the turn is requested, not when it ends.
 */
#include "game/stages/gestures/ToggleRotation_Anime.h"

#include "game/util/MyExtention.h"
#include "platform/core/Log.h"
#include "platform/ui/TransformTween.h"

namespace vn {

void ToggleRotation_Anime::Change_Rotation() {
    if (change_rotation.empty() || !target_object) return;
    pre_roll_state = roll_state;
    if (roll_state + 1 >= int(change_rotation.size())) {
        roll_state = 0;
        // The way back to entry 0 starts from the angle the object has now, while an ordinary step
        // starts from the previous list entry.
        StartTask(Turn(target_object->transform.LocalEuler(), change_rotation[0]),
                  "ToggleRotation_Anime.Return");
    } else {
        ++roll_state;
        StartTask(Turn(change_rotation[pre_roll_state], change_rotation[roll_state]),
                  "ToggleRotation_Anime.Step");
    }
}

Task ToggleRotation_Anime::Turn(Vec3 from, Vec3 to) {
    auto* tween = target_object->GetComponent<TweenRotation>();
    if (!tween) {
        Log::Warn("ToggleRotation_Anime: " + target_object->Path() + " has no rotation tween");
        // Without a tween the object jumps to the angle, so it still matches roll_state.
        target_object->transform.SetLocalEuler(to);
        co_return;
    }
    tween->from = from;
    tween->to = to;
    tween->ResetToBeginning();
    Component* any = target_object->GetComponent<Component>();
    MyExtention::SetCollider(any, false);
    tween->PlayForward();
    co_await WaitSeconds(tween->duration);
    // The target may have gone during the wait, so it is checked again before its collider is
    // reopened.
    if (target_object) MyExtention::SetCollider(target_object->GetComponent<Component>(), true);
}

}  // namespace vn
