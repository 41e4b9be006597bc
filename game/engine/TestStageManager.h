#pragma once
#include <string>

#include "game/engine/GameManager.h"

namespace vn {

// The controller of the engine's test stage (content/scenes/TestStage.json): a two-screen room with
// three things to pick up, a gate that takes the ticket, a bag that opens, a goal that clears the
// stage and a trap that ends the game. It exercises every path of the stage base the way a stage
// script does, without a story.
class TestStageManager : public GameManager {
  public:
    Task SceneStart() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;

  private:
    using Action = void (TestStageManager::*)(GameObject* tapped);
    static Action ActionFor(const std::string& name);

    // Picks an item up; `inside` is the close-up it lay in, opened again under the item's own close-up.
    void GetItem(GameObject* tapped, const std::string& item_id, const std::string& inside, int text_line);
    void GetCoin(GameObject* tapped);
    void GetTicket(GameObject* tapped);
    void GetStamp(GameObject* tapped);
    void GetKey(GameObject* tapped);
    void OpenBag(GameObject* tapped);
    void CloseBag(GameObject* tapped);
    void UseTicket(GameObject* tapped);
    void ReadNote(GameObject* tapped);
    void TalkChara(GameObject* tapped);
    void RingGoal(GameObject* tapped);
    void StepOnTrap(GameObject* tapped);
    Task ClearEvent();
};

}  // namespace vn
