#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"

namespace vn {

// Drag placement: pieces are dragged into places; the answer is which places hold a piece.
// Each place carries a trigger collider, a PhysicsTriggerRelay and a DragMagnet.
class Gimmic_DragObject : public Component {
  public:
    std::vector<Ref<GameObject>> set_space;
    std::vector<Ref<GameObject>> drag_obj;
    std::string input_text;
    std::string answer_text;
    bool autocheck = false;
    EventList clear;
    EventList faild;

    void Event_ObjectPress(GameObject* pressed);
    void Event_ObjectRelease();
    void InputCheck();

  private:
    Task SettleNextFrame();

    bool held_ = false;  // a piece is pressed now
};

}  // namespace vn
