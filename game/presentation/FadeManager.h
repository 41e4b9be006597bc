#pragma once
#include <functional>
#include <string>

#include "game/app/Singleton.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace vn {

// A widget fade over a scene change with a now-loading dot animation while the screen is dark.
class FadeManager : public Singleton<FadeManager> {
  public:
    Ref<Sprite> FadeSprite;
    Ref<Sprite> NowLoading;
    Ref<Label> NowLoadingLabel;
    Ref<Label> NowLoadingDot;
    bool isFading = false;

    void LoadLevel(const std::string& scene, float in_seconds, float out_seconds,
                   std::function<void()> callback = {});
    void LoadingStart();
    void LoadingStop();
    void SetActive(bool active, float alpha);

    void Awake() override;

  private:
    // Darkens (or brightens) the fade sprite over the seconds.
    Task FadeOver(float seconds, bool brighten);
    Task LoadLevelTask(std::string scene, float in_seconds, float out_seconds,
                       std::function<void()> callback);
    Task LoadingTask();
    void ShowFade(float alpha);

    TaskHandle loading_;
};

}  // namespace vn
