#pragma once
#include <vector>

#include "game/engine/GameManager.h"

namespace vn {

// The result after the last stage: the ending music, the result panel, and on its close button two
// stars before the way back to the title.
class ResultManager : public GameManager {
  public:
    Ref<GameObject> result;
    std::vector<Ref<GameObject>> result_star;

    void Awake() override;

    Task SceneStart() override;
    void StageUpdate() override {}
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override {}
    void BackBtnAction() override {}
    void LocationEvent(int) override {}

    void ResultClose();
    void BtnSelect();
    Task GoTitle();

  private:
    bool closing_ = false;
};

}  // namespace vn
