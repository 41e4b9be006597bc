#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/engine/GameManager.h"
#include "game/presentation/UI_Fade.h"
#include "game/telemetry/ServerCheck.h"

namespace vn {

// The title: the logo and the button row fade in, a train passes now and then, and the title
// remembers the ending seen last (silhouettes for ending 1, a star show for ending 2). Taps on the
// scene itself do nothing; the buttons lead to the prologue and to the stage select.
class TitleManager : public GameManager {
  public:
    Ref<GameObject> title_base;
    Ref<UI_Fade> title_frame;
    Ref<UI_Fade> btn_frame;
    std::vector<Ref<GameObject>> title_silhouette;
    std::vector<Ref<GameObject>> title_star;
    float star_counter = 0;
    float star_wait = 1.5f;
    std::int32_t star_pattern = 0;
    float train_counter = 0;
    bool boot_end = false;
    bool btn_limiter = false;
    Ref<ServerCheck> server_check;
    Ref<GameObject> actpackage;
    Ref<GameObject> btn_report;
    Ref<GameObject> btn_policy;
    std::string policy_url;

    void Awake() override;

    Task SceneStart() override;
    void StageUpdate() override;
    void Gimmic(GameObject* obj3d, GameObject* obj2d) override;
    void TapBtnAction() override {}
    void BackBtnAction() override {}
    void LocationEvent(int) override {}

    void BtnStart();
    void BtnSelect();
    void BtnPolicy();
    void CheckDevice();
    void ActPackageClose();
    void ActAdsEvent();
    void OnActPackageLoad(bool success, const std::string& message);
    void BootEvent();

    Task ShowTitle();
    Task TitleStar(int pattern);
    Task StarAnimation(Ref<GameObject> star);
    void TitleTrain();
    void SilletShow();
    ServerCheck* GetServerCheck() const;

  private:
    void Leave(const char* scene);
    void StarShow();

    int ending_ = 0;
    std::map<const GameObject*, int> lightings_;
};

}  // namespace vn
