#include "game/stages/inputs/Gimmic_DragObject.h"

#include "game/stages/gestures/DragMagnet.h"
#include "game/stages/gestures/PhysicsTriggerRelay.h"
#include "game/util/MyExtention.h"

namespace vn {

void Gimmic_DragObject::Event_ObjectPress(GameObject* /*pressed*/) {
    held_ = true;
    for (const auto& place : set_space)
        if (place) MyExtention::SetCollider(place->GetComponent<Component>(), true);
}

void Gimmic_DragObject::Event_ObjectRelease() {
    held_ = false;
    StartTask(SettleNextFrame(), "Gimmic_DragObject.Release");
}

Task Gimmic_DragObject::SettleNextFrame() {
    // The contacts of the drop are known only after the physics of the release frame.
    co_await NextFrame();
    input_text.clear();
    for (std::size_t k = 0; k < set_space.size(); ++k) {
        GameObject* place = set_space[k].Get();
        if (!place) continue;
        auto* relay = place->GetComponent<PhysicsTriggerRelay>();
        if (!relay || relay->object_name.empty()) {
            MyExtention::SetCollider(place->GetComponent<Component>(), true);
            continue;
        }
        // A piece pressed again before its drop settled must still be able to leave its place.
        if (!held_) MyExtention::SetCollider(place->GetComponent<Component>(), false);
        if (auto* magnet = place->GetComponent<DragMagnet>()) magnet->OnMagnet(relay->object_name);
        input_text += std::to_string(k);
    }
    if (autocheck) InputCheck();
}

void Gimmic_DragObject::InputCheck() {
    if (input_text == answer_text)
        clear.Invoke();
    else
        faild.Invoke();
}

}  // namespace vn
