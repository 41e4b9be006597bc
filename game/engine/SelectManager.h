#pragma once
#include <vector>

#include "game/engine/GameManager.h"

namespace vn {

// The stage select: stage 1 is always open, and every cleared stage ("ClearStage" + number) shows
// its clear mark and opens the stage after it. One press leaves the scene; every button then stops
// taking taps.
class SelectManager : public GameManager {
  public:
    static constexpr int kStages = 8;

    Ref<GameObject> btn_home;
    std::vector<Ref<GameObject>> btn_select;  // index 0 is stage 1, named "BtnSelect_01"
    std::vector<Ref<GameObject>> stage_clear;

    Task SceneStart() override;
    void StageUpdate() override {}
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override {}
    void BackBtnAction() override {}
    void LocationEvent(int) override {}

    void BtnHome();
    void BtnSelect(GameObject* button);
    void SelectInit();

  private:
    void Leave(const std::string& scene);
};

}  // namespace vn
