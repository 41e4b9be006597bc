#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

// Drives the "ServerCheck" scene: with a network it loads the title next to itself; without one it
// shows the no-network notice, whose retry button checks again.
class ServerCheck : public Component {
  public:
    std::string movescene = "Title";
    Ref<GameObject> popup;          // the no-network notice
    Ref<GameObject> loading_label;  // the loading text

    void Start() override;
    // Bound to the notice's retry button.
    void Retry();

  private:
    void CheckNetwork();
    Task Check();

    bool loading_ = false;  // the title is on its way; a second tap must not load it twice
};

}  // namespace vn
