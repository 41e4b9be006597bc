/*
 * Keeps the three texts apart from the labels, so HintReset can copy them back at any time, and
 * shows one tab at a time by hiding them all first.
 */
#include "game/engine/HintPanel.h"

#include "game/engine/Activate.h"
#include "platform/core/Log.h"

namespace vn {

namespace {

// A missing label or a list shorter than three just drops that text.
void SetText(const std::vector<Ref<Label>>& labels, std::size_t i, const std::string& text) {
    if (i < labels.size())
        if (Label* label = labels[i].Get()) label->SetText(text);
}

}  // namespace

void HintPanel::Init() {
    Activate(movie_window, false);
    Activate(AdNG, false);
}

void HintPanel::Show(bool show) {
    Activate(obj, show);
}

void HintPanel::TabChange(int tab) {
    for (const auto& look : hint_tab) Activate(look, false);
    for (const auto& view : hint_view) Activate(view, false);
    Activate(movie_window, false);
    // An index outside the tabs, such as -1, stops here with every tab, view and the video offer
    // hidden.
    if (tab < 0 || tab >= int(hint_tab.size())) return;
    Activate(hint_tab[std::size_t(tab)], true);
    if (tab < int(hint_view.size())) Activate(hint_view[std::size_t(tab)], true);
}

void HintPanel::HintReset() {
    SetText(hint_label, 0, hint_);
    // The second hint is SetHintText's last argument but goes to the middle label.
    SetText(hint_label, 1, hint2_);
    SetText(hint_label, 2, answer_);
}

void HintPanel::SetHintText(const std::string& hint, const std::string& answer, const std::string& hint2) {
    hint_ = hint;
    answer_ = answer;
    hint2_ = hint2;
    HintReset();
}

void HintPanel::HintAds() {
    Log::Info("HintPanel: no rewarded video on this build");
    Activate(AdNG, true);
}

void HintPanel::HintAdsCansel() {
    Activate(movie_window, false);
    TabChange(0);
}

}  // namespace vn
