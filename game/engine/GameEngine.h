#pragma once
#include <string>

#include "game/ads/AdBanner.h"
#include "game/ads/VideoAds.h"
#include "game/engine/UpscreenMode.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/task/Task.h"

namespace vn {

class BtnManager;
class ClearManager;
class ClearPanel;
class GameOverPanel;
class UI_Hint;
class ItemManager;
class PanelView;
class ScreenManager;
class StoryText;
class ToolbarView;
class UIManager;
class UpscreenManager;

// The base of every scene controller: close-up views, story text, items, menus, the stage-clear joint
// screen, game over, ads and the move to another scene.
class GameEngine : public Component {
  public:
    Ref<GameObject> main_camera;  // its "Grayscale" child dims the scene at game over
    Ref<GameObject> ui_camera;
    Ref<UIManager> ui;    // required
    Ref<BtnManager> btn;  // required
    // None in a scene without rooms, close-ups, items or a clear to record (the title, the select,
    // the result; the prologue has no rooms): each use asks first.
    Ref<ScreenManager> screen;
    Ref<UpscreenManager> up_screen;
    Ref<ItemManager> item;
    Ref<ClearManager> clear;
    int text_pointer = 0;
    bool item_get_flg = false;  // an item close-up opened by a pickup is showing
    bool ads_limiter = false;   // leave banner and rectangle alone (EventMode still switches the banner)

    // The stage number of the current scene ("Stage" followed by 03 is 3), -1 outside the stages.
    static int stage_num() { return stage_num_; }

    void Awake() override;

    void UpscreenShow(const std::string& name, UpscreenMode mode);
    void UpscreenChange(const std::string& name);
    void UpscreenBack();
    void UpscreenClose();

    void TextShow(const std::string& event_name, int line);
    void TextChange();
    void TextClose();

    void ItemGet(const std::string& name, bool use);
    void ItemSelect(int box);
    void ItemUse(const std::string& name);

    void MenuShow();
    void MenuClose();
    void HintMenuShow();
    void HintMenuClose();
    void HintTabChange(int tab);
    void BackLogShow();
    void BackLogClose();

    Task ShowJoint();
    Task GameOver();
    void SelectContinue(const std::string& choice);
    // Leaves the scene: a scene name, or "Start", "Next", "Retry". The fade runs before the load.
    Task SceneMove(std::string scene, Task fade);
    // The fade panel covering the screen from alpha 0 to 1 over the seconds; none without a fade panel.
    Task FadeTask(float seconds);
    void InterstitialCall();
    // The interstitial's result arrives after the next scene was loaded, so it touches no controller.
    static void InterstitialHandler(VideoAds* sender, VideoAds::INTERSTITIAL_RESULT result);
    void ScreenActive(bool enable);
    // Entering holds the bars (below) and blocks the screens; leaving lets both go and shows the bars.
    void EventMode(bool enabled);
    // While held, the toolbar's bars stay drawn but none of their buttons acts, and each looks so.
    void HoldBars(bool held) { bars_held_ = held; }
    bool BarsHeld() const { return bars_held_; }
    void AdsBanner(bool show);
    void AdsUpBanner(bool show);
    void AdsRectangle(bool show);
    void AdsHint(bool show);

  protected:
    // For controllers whose own creation step decides the stage number.
    static void SetStageNum(int number) { stage_num_ = number; }

    ToolbarView* Tool() const;
    StoryText* Text() const;
    UI_Hint* Hint() const;
    ClearPanel* ClearUi() const;
    GameOverPanel* Over() const;
    PanelView* Menu() const;
    PanelView* Joint() const;
    PanelView* BackLog() const;
    AdBanner* Ads() const { return AdBanner::Instance(); }

  private:
    void UpscreenSituation(UpscreenMode mode);
    void Next_Retry(const std::string& mode);
    static void Interstitialng();
    static void Interstitiaclose();
    Task TextRun(std::string event_name, int line, std::string mode);
    void SetBlockers(bool screens, bool close_ups);
    // A scene that cannot be loaded sends the player to the stage select instead.
    void LoadScene(const std::string& name);

    bool bars_held_ = false;
    static inline int stage_num_ = -1;
    static inline int interstitial_token_ = 0;
};

}  // namespace vn
