#pragma once
#include <string>

#include "game/engine/GameManager.h"

namespace vn {

// The controller of the stage explorer's test stage (content/scenes/Stage99.json): the coin rung on
// the bell clears it. It carries three faults on purpose, for the explorer to find: the trap takes
// the bell away for good, the lamp is never switched on, and the step after the coin has a hint
// number that the hint sheet lacks (its records are planted by the test). The ticket opens the gate:
// a second item in hand, so that the hand held matters to one move and not to the others.
class ExploreStageManager : public GameManager {
  public:
    Ref<GameObject> bell;

    Task SceneStart() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;

  private:
    void Record(const std::string& name, const std::string& state);
    void GetCoin(GameObject* coin);
    void RingBell();
    void StepOnTrap();
    void GetTicket(GameObject* ticket);
    void OpenGate(GameObject* gate);
    Task ClearEvent();
};

}  // namespace vn
