#pragma once
#include "game/engine/GameManager.h"

namespace vn {

// The prologue: the introduction over the station at night, and the back press that ends it loads
// stage 1. There is no tap table here; the test hooks serve scene controls only.
class Manager00 : public GameManager {
  public:
    Ref<GameObject> dummy;  // a test item lying in the scene

    Task SceneStart() override;
    void StageUpdate() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override;
    void BackBtnAction() override;
    void LocationEvent(int screen_num) override;

    void GetTest();
    void UseTest();
    void InputAction01(int num);
    void InputClear01();
    void InputFaild01();
    void ClearTest();
};

}  // namespace vn
