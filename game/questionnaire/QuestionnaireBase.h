#pragma once
#include <string>
#include <vector>

#include "game/questionnaire/LineData.h"
#include "game/questionnaire/QuestionnairePage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/task/Task.h"
#include "platform/ui/Label.h"

namespace vn::UIQuestionnaire {

// The questionnaire panel: it downloads its definition when it starts, builds one page per question
// from the template, and walks the player from the first page through the questions to sending the
// answers. "アンケート" = 1 (finished or declined) keeps it from being offered again.
class QuestionnaireBase : public Component {
  public:
    static constexpr const char* kDoneKey = "アンケート";
    static constexpr double kDownloadSeconds = 10;
    static constexpr double kSendSeconds = 10;

    std::vector<Ref<QuestionnairePage>> fixed_page;  // first, sending and closing page
    Ref<Label> title_label;
    Ref<Label> subtitle_label;
    std::vector<Ref<Label>> wording_label;  // [0] opening wording, [1] closing wording
    std::vector<Ref<GameObject>> buttons;   // [0] back, [1] next, [2] send
    Ref<GameObject> page_template;
    Ref<GameObject> panel;           // the visible panel, hidden until asked for
    Ref<GameObject> page_container;  // where the pages sit
    Ref<GameObject> opener;          // optional: the button that opens it, shown while it is on offer
    std::string opener_needs;        // optional settings key the opener waits for (a stage's clear)
    std::string send_failed_title = "送信できませんでした";
    std::string send_failed_wording = "通信できるところで、もう一度お願いします。";

    bool IsFlag = false;
    bool IsCreate = false;
    std::vector<QuestionnairePage*> page_list;
    std::vector<LineData> textdata;
    std::vector<std::string> answer_page;
    int max_page = 0;
    int page_number = 0;

    Label* TitleLabel() const { return title_label.Get(); }
    Label* FirstWordingLabel() const { return wording_label.size() > 0 ? wording_label[0].Get() : nullptr; }
    Label* LastWordingLabel() const { return wording_label.size() > 1 ? wording_label[1].Get() : nullptr; }

    void IsTitleLabelActive(bool active);
    void IsBackButtonActive(bool active) { ShowButton(0, active); }
    void IsNextButtonActive(bool active) { ShowButton(1, active); }
    void IsTransmissionActive(bool active) { ShowButton(2, active); }
    void IsActive(bool active);
    bool Shown() const;
    // On offer: switched on by its definition and neither finished nor declined.
    bool Offered() const { return IsCreate && !IsFlag; }

    void OnPageButton(const std::string& objname);
    void NextButtonActive(bool active);

    void Awake() override;
    void Start() override;

  protected:
    void NextPage();
    void BackPage();
    void Decline();
    void Hide();
    TaskOf<bool> Send(std::string answers);
    Task Transmission();

  private:
    Task IQuestionnaireCreate();
    void Init();
    void SetWordingLabel(Label* label, const std::string& text);
    void ShowButton(std::size_t index, bool active);
    void ShowOpener();
    std::string PageNumber() const;
    bool Answered() const;
    void ShowOnly(QuestionnairePage* page);

    bool send_failed_ = false;
};

}  // namespace vn::UIQuestionnaire
