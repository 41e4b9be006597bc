/*
 * Advances an index and applies that entry as the local rotation. From state 0 the first call
 * shows entry 1; with four entries, state 3 wraps to 0.
 */
#include "game/stages/gestures/ToggleRotation.h"

namespace vn {

void ToggleRotation::Change_Rotation() {
    if (change_rotation.empty()) return;
    roll_state = roll_state + 1 >= int(change_rotation.size()) ? 0 : roll_state + 1;
    GameObject* target = target_object ? target_object.Get() : Owner();
    target->transform.SetLocalEuler(change_rotation[roll_state]);
}

}  // namespace vn
