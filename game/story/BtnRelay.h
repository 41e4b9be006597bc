#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

class BtnManager;
class Button;

// Lets a button inside a panel prefab reach the scene's BtnManager, which the prefab cannot name: a
// click on the Button of this object calls the handler, by default the one the object is named
// after ("BtnTap" calls BtnManager.BtnTap). A handler that takes an object gets this one (an item box).
class BtnRelay : public Component {
  public:
    std::string handler;  // "" = the object's name

    void Press();
    // The handler as it will be called.
    const std::string& Handler() const;

    void Awake() override;
    // A button whose handler cannot act now looks disabled (and so takes no tap).
    void Update() override;

  private:
    BtnManager* Manager();

    Ref<BtnManager> manager_;
    Ref<Button> button_;  // found once: Update asks every frame
    bool reported_ = false;
};

}  // namespace vn
