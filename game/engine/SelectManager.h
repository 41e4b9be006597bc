#pragma once
#include <string>
#include <vector>

#include "game/engine/GameManager.h"

namespace vn {

// The stage select: stage 1 is always open, and every cleared stage ("ClearStage" + number) shows
// its clear mark and opens the stage after it. One press leaves the scene; every button then stops
// taking taps. A shut stage's ticket answers a tap with a shake, a sound and a line saying why.
class SelectManager : public GameManager {
  public:
    static constexpr int kStages = 8;

    Ref<GameObject> btn_home;
    std::vector<Ref<GameObject>> btn_select;  // index 0 is stage 1, named "BtnSelect_01"
    std::vector<Ref<GameObject>> stage_clear;
    std::vector<Ref<GameObject>> btn_locked;  // the shut tickets under the buttons, named "Locked_01" ...
    Ref<GameObject> locked_note;              // a panel with the reason's label, shown below the ticket

    Task SceneStart() override;
    void StageUpdate() override {}
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override {}
    void BackBtnAction() override {}
    void LocationEvent(int) override {}

    void BtnHome();
    void BtnSelect(GameObject* button);
    void BtnLocked(GameObject* ticket);
    void SelectInit();

    static constexpr const char* kNotInBuild = "まだ遊べません";
    static constexpr const char* kNotUnlocked = "前のステージをクリアしよう";
    static constexpr float kNoteSeconds = 1.6f;
    static constexpr float kNoteBelowTicket = 100;  // in the gap under the tapped ticket's row

  private:
    void Leave(const std::string& scene);
    Task ShowLockedNote(std::string line, float ticket_y);

    TaskHandle locked_note_task_;
};

}  // namespace vn
