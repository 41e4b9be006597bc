/*
 * Runs the hint menu on top of HintController, which decides what is unlocked and supplies the
 * texts. Init has to find the controller first; without it the tab, reset and unlock methods
 * return early. Choosing a locked tab opens the video offer and notes in movie_ads_state what is
 * at stake. HintAds passes that choice to the controller and shows the video, whose result comes
 * back through the main thread queue to Rewardok or Rewardng.
 */
#include "game/hint/UI_Hint.h"

#include "game/engine/Activate.h"
#include "game/engine/GameSound.h"
#include "game/hint/HintController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ScrollView.h"

namespace vn {

namespace {

// Gives null for an index past the end, so a scene that fills in fewer entries skips the missing
// ones instead of reading out of range.
template <class T>
T* At(const std::vector<Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

// An empty first entry counts as missing too. The result may refer to a temporary built from
// kWaitingText, which lives only until the end of the calling statement, so pass it straight on
// and don't keep the reference.
const std::string& FirstOr(const std::vector<std::string>& list, const std::string& fallback) {
    return list.empty() || list[0].empty() ? fallback : list[0];
}

}  // namespace

// Dereferences without a check: callers must have tested hint_controller first.
HintController& UI_Hint::Controller() {
    return *hint_controller.Get();
}

void UI_Hint::Init() {
    if (!init_hint) return;
    if (!hint_controller)
        if (SceneManager* scenes = SceneManager::Current())
            if (GameObject* holder = scenes->FindObject("HintController"))
                hint_controller = holder->GetComponent<HintController>();
    if (!hint_controller) {
        Log::Error("UI_Hint: " + Owner()->Path() +
                   ": the scene has no HintController object; the hint menu cannot work");
        return;
    }
    Activate(and_btns, true);
    Activate(ios_btns, false);
    Activate(movie_window, false);
    Activate(AdNG, false);
    // ShowHint2Tab can only switch the tab on, so it is hidden here before the setting is read.
    ShowTab(1, false);
    ShowTab(2, Controller().isHintsee());
    ShowHint2Tab();
}

void UI_Hint::ShowHint2Tab() {
    SettingsStore* store = SettingsStore::Current();
    // A key that was never stored reads as "lock", which leaves the tab as it is.
    if (store && store->GetString(Controller().Hint2Key(), "lock") == "unlock") ShowTab(1, true);
}

void UI_Hint::Show(bool show) {
    Activate(AdNG, false);
    Activate(obj, show);
}

void UI_Hint::ShowTab(std::size_t index, bool show) {
    if (GameObject* tab = At(hint_tab_off, index)) tab->SetActive(show);
}

void UI_Hint::ShowView(std::size_t index, bool show) {
    if (GameObject* view = At(hint_view, index)) view->SetActive(show);
}

void UI_Hint::SetLabel(std::size_t index, const std::string& text) {
    if (Label* label = At(hint_label, index)) label->SetText(text);
}

// Clears all looks and views before selecting, so one tab at most is left selected. The locked
// branches return early: they show the offer in place of a text, so there is nothing to scroll.
void UI_Hint::TabChange(int tab) {
    if (!hint_controller || tab < 0 || tab > 2) return;
    for (const auto& look : hint_tab) Activate(look, false);
    for (const auto& view : hint_view) Activate(view, false);
    if (GameObject* look = At(hint_tab, std::size_t(tab))) look->SetActive(true);
    Activate(movie_window, false);
    Activate(AdNG, false);
    HintController& controller = Controller();
    if (tab == 0) {
        if (!controller.isHintsee()) {
            Activate(movie_window, true);
            ShowView(0, false);
            // HintAds reads this later to know which of the two unlocks the video is for.
            movie_ads_state = "Hint01";
            return;
        }
        ShowView(0, true);
        // The answer tab becomes selectable only once the hint itself can be seen.
        ShowTab(2, true);
    } else if (tab == 1) {
        // The second hint is shown once its tab can be chosen at all.
        ShowView(1, true);
    } else {
        ShowTab(0, true);
        if (!controller.isAnswersee()) {
            Activate(movie_window, true);
            ShowView(2, false);
            movie_ads_state = "Answer";
            return;
        }
        ShowView(2, true);
    }
    StartTask(FitLabels(), "UI_Hint.FitLabels");
}

// Has the controller rebuild its texts before they are read. Label 1 is left alone, since
// SetHintText is what fills it.
void UI_Hint::HintReset() {
    if (!hint_controller) return;
    HintController& controller = Controller();
    controller.CsVHintLoadedMake();
    SetLabel(0, FirstOr(controller.hintlist, kWaitingText));
    SetLabel(2, FirstOr(controller.answertxtlist, kWaitingText));
    ShowTab(2, controller.isHintsee());
    ShowHint2Tab();
}

void UI_Hint::HintAds() {
    if (!hint_controller) return;
    HintController& controller = Controller();
    // Exactly one flag is set for a known state: "Answer" gives isHintReward false and
    // isKotaeReward true. With an empty state both flags keep their values.
    if (movie_ads_state == "Hint01") {
        controller.isHintReward = true;
        controller.isKotaeReward = false;
    } else if (movie_ads_state == "Answer") {
        controller.isHintReward = false;
        controller.isKotaeReward = true;
    }
    movie_ads_state.clear();
    RewardCall();
}

void UI_Hint::HintAdsCansel() {
    Activate(movie_window, false);
    TabChange(0);
}

void UI_Hint::RewardCall() {
    // The handler can outlive the menu, so it holds a Ref and does nothing once the component is
    // gone.
    const Ref<UI_Hint> self(this);
    const bool showing = reward_.ShowAndSubscribe([self](VideoAds* sender, VideoAds::REWARD_RESULT result) {
        if (UI_Hint* ui = self.Get()) ui->RewardHandler(sender, result);
    });
    if (!showing) {
        Log::Info("UI_Hint: no rewarded video is ready");
        // Having no video takes the same queued route as a failed one, so Rewardng runs from the
        // main thread queue and not inside this call.
        RewardSubscription::PostOutcome(VideoAds::REWARD_RESULT::FAILED, {}, [self] {
            if (UI_Hint* ui = self.Get()) ui->Rewardng();
        });
    }
}

void UI_Hint::RewardHandler(VideoAds*, VideoAds::REWARD_RESULT result) {
    // One result ends the subscription; the next show makes a new one.
    reward_.Unsubscribe();
    const Ref<UI_Hint> self(this);
    RewardSubscription::PostOutcome(
        result,
        [self] {
            if (UI_Hint* ui = self.Get()) ui->Rewardok();
        },
        [self] {
            if (UI_Hint* ui = self.Get()) ui->Rewardng();
        });
}

void UI_Hint::Rewardok() {
    AnswerActive();
}

void UI_Hint::Rewardng() {
    Activate(AdNG, true);
}

void UI_Hint::AnswerActive() {
    if (!hint_controller) return;
    for (const auto& view : hint_view) Activate(view, false);
    Activate(movie_window, false);
    HintController& controller = Controller();
    // The unlock must come first: the labels and the isAnswersee test below read the controller's
    // state after it.
    controller.Rewardok();
    SetLabel(0, FirstOr(controller.hintlist, kWaitingText));
    SetLabel(2, FirstOr(controller.answertxtlist, kWaitingText));
    // With the answer unlocked its view is shown; otherwise the reward was for the hint, so the
    // hint's view opens and the answer tab becomes selectable.
    if (controller.isAnswersee()) {
        ShowView(2, true);
    } else {
        ShowTab(2, true);
        ShowView(0, true);
    }
    ShowHint2Tab();
    StartTask(FitLabels(), "UI_Hint.FitLabels");
    GameSound::RestoreAfterAd();
}

void UI_Hint::SetHintText(const std::string& hint, const std::string& answer, const std::string& hint2) {
    SetLabel(0, hint);
    SetLabel(1, hint2);
    SetLabel(2, answer);
    for (std::size_t i = 0; i < hint_view.size(); ++i) ScrollToTop(i);
}

void UI_Hint::ScrollToTop(std::size_t view) {
    if (GameObject* object = At(hint_view, view))
        if (auto* scroll = object->GetComponent<ScrollView>()) scroll->ResetPosition();
}

Task UI_Hint::FitLabels() {
    // The label takes its printed height in the frame after its text changed, then the view can scroll.
    co_await WaitSeconds(0.01);
    co_await WaitSeconds(0.01);
    // A tab and its view share an index, so the active look tells which view to scroll.
    for (std::size_t i = 0; i < hint_tab.size(); ++i)
        if (IsActive(hint_tab[i])) {
            ScrollToTop(i);
            break;
        }
}

}  // namespace vn
