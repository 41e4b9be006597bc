#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/app/Singleton.h"
#include "game/ads/VideoAds.h"
#include "platform/core/Events.h"
#include "platform/ui/Sprite.h"

namespace vn {

// The application-wide cover for scene changes: fades to a colour, loads the scene, may show an
// interstitial after it, and fades back. In DebugMode it also offers a small scene menu.
class FadeManagerOrv : public Singleton<FadeManagerOrv> {
  public:
    static constexpr int kCoverDepth = 10000;

    std::string NowScene;
    std::string OldScene;
    std::array<std::string, 3> NoInterstitialSceneNames{"TitleScene", "EndingScene", "StageSelectScene"};
    bool isInterstitial = false;
    bool DebugMode = false;
    float fadeAlpha = 0;
    bool isFading = false;
    Color fadeColor{0, 0, 0, 1};
    EventList CompleteFadeOutHandler;
    std::vector<std::string> debug_scenes{"SampleScene"};

    void LoadScene(const std::string& scene, float seconds);
    void MiniLoadScene(const std::string& scene, float seconds);
    void FadeOutImage(Sprite* image, float seconds);

    // Bound from the scene's debug buttons: the scene at 1 s.
    void DebugLoadScene(std::string scene) { LoadScene(scene, 1); }

    void Awake() override;
    void LateUpdate() override;

  private:
    // Covers (or uncovers) the screen over the seconds.
    Task CoverOver(float seconds, bool uncover);
    Task LoadSceneTask(std::string scene, float seconds);
    Task MiniLoadSceneTask(std::string scene, float seconds);
    Task FadeOutImageTask(Ref<Sprite> image, float seconds);
    Task OnSceneLoaded();
    Task ShowInterstitial();
    Task FadeBackIn();
    void BuildCover();
    void BuildDebugMenu();

    Ref<GameObject> cover_;
    Ref<Sprite> cover_sprite_;
    Ref<GameObject> debug_menu_;
    Ref<GameObject> debug_current_;
    std::optional<VideoAds::INTERSTITIAL_RESULT> interstitial_outcome_;
    int interstitial_token_ = 0;
};

}  // namespace vn
