#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace vn {

// The hint menu as the scene controllers drive it: three tabs (hint, hint 2, answer) with their texts.
// Until the hint system exists there is no lock and no video to watch: every tab shows the stage's
// packaged texts, and the video offer reports that no video can be played.
class HintPanel : public Component {
  public:
    Ref<GameObject> obj;
    std::vector<Ref<GameObject>> hint_tab;   // selected look of tabs 0, 1, 2
    std::vector<Ref<GameObject>> hint_view;  // view of each tab
    std::vector<Ref<Label>> hint_label;      // text of each view
    Ref<GameObject> movie_window;            // the video offer
    Ref<GameObject> AdNG;                    // "no video can be played"

    void Init();
    void Show(bool show);
    void TabChange(int tab);
    // Puts the stored texts back into the labels.
    void HintReset();
    // Labels 0, 1 and 2 get the hint, the second hint and the answer.
    void SetHintText(const std::string& hint, const std::string& answer, const std::string& hint2);
    void HintAds();
    void HintAdsCansel();

  private:
    std::string hint_, answer_, hint2_;
};

}  // namespace vn
