#pragma once
#include <string>
#include <vector>

#include "game/hint/RewardSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/task/Task.h"
#include "platform/ui/Label.h"

namespace vn {

class HintController;

// The hint menu: tab 0 the hint of the first unfinished step, tab 1 the stage's second hint, tab 2
// that step's answer. A locked hint or answer shows the offer of a rewarded video instead; watching
// it to the end unlocks that hint number for good.
class UI_Hint : public Component {
  public:
    Ref<GameObject> obj;
    std::vector<Ref<GameObject>> hint_tab;      // selected look of tabs 0, 1, 2
    std::vector<Ref<GameObject>> hint_view;     // the view of each tab, with a ScrollView
    std::vector<Ref<GameObject>> hint_tab_off;  // the tab buttons; a hidden one cannot be chosen
    std::vector<Ref<Label>> hint_label;         // the text of each view
    Ref<GameObject> movie_window;               // the offer: watch a video to unlock, yes or no
    Ref<GameObject> AdNG;                       // no video can be played
    Ref<GameObject> and_btns;
    Ref<GameObject> ios_btns;
    Ref<HintController> hint_controller;  // found by name at Init
    std::string movie_ads_state;          // what the offer unlocks: "Hint01", "Answer" or ""
    bool init_hint = true;

    // What a label shows while its text is not there (the sheet still on its way, or no row).
    static constexpr const char* kWaitingText = "ヒントを読み込んでいます…";

    void Init();
    void Show(bool show);
    void TabChange(int tab);
    void HintReset();
    void HintAds();
    void HintAdsCansel();
    void RewardCall();
    void RewardHandler(VideoAds* sender, VideoAds::REWARD_RESULT result);
    void Rewardok();
    void Rewardng();
    void AnswerActive();
    // Labels 0, 1 and 2 get the hint, the second hint and the answer.
    void SetHintText(const std::string& hint, const std::string& answer, const std::string& hint2);

    void OnDestroy() override { reward_.Unsubscribe(); }

  private:
    HintController& Controller();
    void ShowHint2Tab();
    void SetLabel(std::size_t index, const std::string& text);
    void ShowTab(std::size_t index, bool show);
    void ShowView(std::size_t index, bool show);
    void ScrollToTop(std::size_t view);
    // After a tab change to an unlocked tab: the first selected tab's view back at its top.
    Task FitLabels();

    RewardSubscription reward_;
};

}  // namespace vn
