/*
 * Runs the questionnaire from download to sending. Awake hides the panel and stops early when the
 * stored flag says it is done; Start launches the download, and a definition that is switched on
 * fills textdata, from which Init builds the pages before the opener is shown. page_number indexes
 * page_list: 0 is the first page, 1 to max_page are the questions. The answer areas report through
 * NextButtonActive, which records the page and shows the next or send button. Transmission joins
 * the answers, sends them and ends on the closing page.
 */
#include "game/questionnaire/QuestionnaireBase.h"

#include <algorithm>
#include <cstdio>

#include "game/app/BuildConfig.h"
#include "game/questionnaire/QuestionnaireDefinition.h"
#include "game/util/Constans.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/store/SettingsStore.h"
#include "platform/task/WaitAtMost.h"

namespace vn::UIQuestionnaire {

namespace {

std::string DefinitionUrl() {
    // A build may name its own address; otherwise it sits under the content origin.
    const BuildConfig& config = BuildConfig::Current();
    const std::string configured = config.Has("QUESTIONNAIRE_URL") ? config.String("QUESTIONNAIRE_URL") : "";
    return configured.empty() ? Constans::subbaseurl() + "questionnaire.txt" : configured;
}

std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

void QuestionnaireBase::Awake() {
    panel->SetActive(false);
    if (opener) opener->SetActive(false);
    const SettingsStore* store = SettingsStore::Current();
    if (store && store->GetInt(kDoneKey, 0) == 1) {
        IsFlag = true;
        SetEnabled(false);  // no download, never offered
        return;
    }
    IsBackButtonActive(false);
    IsNextButtonActive(false);
    IsTransmissionActive(false);
}

void QuestionnaireBase::Start() {
    StartTask(IQuestionnaireCreate(), "IQuestionnaireCreate");
}

Task QuestionnaireBase::IQuestionnaireCreate() {
    HttpClient* http = HttpClient::Current();
    if (!http) {
        Log::Warn("questionnaire: no HTTP client; not offered");
        co_return;
    }
    const std::string url = DefinitionUrl();
    HttpOptions options;
    options.timeout_seconds = kDownloadSeconds + 1;  // the watch below decides
    auto request = http->Get(url, options);
    if (co_await WaitAtMost(kDownloadSeconds, *request, TaskTime::Real) == WaitResult::TimedOut) {
        request->Cancel();
        Log::Warn("Err!!! questionnaire: " + url + " did not answer within 10 s");
        co_return;
    }
    if (!request->Ok() || request->Text().empty()) {
        Log::Warn("Err!!! questionnaire: " + url + " " + (request->Ok() ? "is empty" : request->Error()));
        co_return;
    }
    Log::Info("SuccessFull!!!");
    IsCreate = false;
    QuestionnaireDefinition def = QuestionnaireDefinition::Parse(request->Text());
    switch (def.state) {
        case QuestionnaireDefinition::State::Off:
            SetEnabled(false);
            panel->SetActive(false);
            co_return;
        case QuestionnaireDefinition::State::NotSwitchedOn:
            co_return;
        case QuestionnaireDefinition::State::Malformed:
            Log::Warn("questionnaire: " + url + " " + def.error + "; not offered");
            co_return;
        case QuestionnaireDefinition::State::On:
            break;
    }
    IsCreate = true;
    textdata = std::move(def.lines);
    if (title_label) title_label->SetText(textdata.front().Question());
    SetWordingLabel(FirstWordingLabel(), textdata.front().SubTitle());
    Init();
    // Comes last, because the opener lets the player in and the pages must exist by then.
    ShowOpener();
}

// Makes one page for each line between the title and the closing line. Five lines give Page02,
// Page03 and Page04, and max_page becomes 3.
void QuestionnaireBase::Init() {
    SceneManager* scenes = SceneManager::Current();
    for (std::size_t i = 1; i + 1 < textdata.size(); ++i) {
        GameObject* page = scenes->Instantiate(*page_template, page_container.Get());
        page->SetName("Page" + TwoDigits(int(i) + 1));
        auto* component = page->GetComponent<QuestionnairePage>();
        const LineData& line = textdata[i];
        component->Init(*this, line.Tag(), line.Question(), line.Answers());
        ++max_page;
    }
    // The list is rebuilt from the container's children, so fixed pages placed there join the new
    // ones; the template may sit there too and is left out.
    page_list.clear();
    for (GameObject* child : page_container->Children())
        if (auto* page = child->GetComponent<QuestionnairePage>(); page && child != page_template.Get())
            page_list.push_back(page);
    // Name order is page order. Two digits keep it right up to Page99, as Page100 would sort
    // before Page11. The first page's name must sort before Page02, and those of the sending and
    // closing pages after the questions.
    std::sort(page_list.begin(), page_list.end(), [](const QuestionnairePage* a, const QuestionnairePage* b) {
        return a->Owner()->Name() < b->Owner()->Name();
    });
    for (QuestionnairePage* page : page_list) page->IsActive(false);
    page_number = 0;
    page_list[0]->IsActive(true);
}

void QuestionnaireBase::SetWordingLabel(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void QuestionnaireBase::ShowButton(std::size_t index, bool active) {
    if (index < buttons.size() && buttons[index]) buttons[index]->SetActive(active);
}

void QuestionnaireBase::IsTitleLabelActive(bool active) {
    if (title_label) title_label->Owner()->SetActive(active);
}

// The opener shows only while the panel is closed. If opener_needs names a key, a missing settings
// store counts as a missing key.
void QuestionnaireBase::ShowOpener() {
    if (!opener) return;
    const SettingsStore* store = SettingsStore::Current();
    const bool allowed = opener_needs.empty() || (store && store->HasKey(opener_needs));
    opener->SetActive(Offered() && allowed && !Shown());
}

bool QuestionnaireBase::Shown() const {
    return panel->ActiveSelf();
}

// Opening is refused unless Offered. The opener is refreshed after the panel changes, because it
// depends on Shown.
void QuestionnaireBase::IsActive(bool active) {
    const bool show = active && Offered();
    // After a failed send the last question returns with its send button and the normal title.
    // Hiding leaves the flag set, so this waits for the next opening.
    if (show && send_failed_) {
        send_failed_ = false;
        if (title_label) title_label->SetText(textdata.front().Question());
        page_number = max_page;
        ShowOnly(page_list[page_number]);
        IsBackButtonActive(max_page > 1);
        IsTransmissionActive(true);
    }
    panel->SetActive(show);
    ShowOpener();
}

// Counts from 1 while page_number counts from 0: index 1 gives "02", the number in the name of the
// first question's page.
std::string QuestionnaireBase::PageNumber() const {
    return TwoDigits(page_number + 1);
}

bool QuestionnaireBase::Answered() const {
    return std::find(answer_page.begin(), answer_page.end(), PageNumber()) != answer_page.end();
}

// The chosen page is activated even if it is already showing, which restarts its alpha tween.
void QuestionnaireBase::ShowOnly(QuestionnairePage* page) {
    for (QuestionnairePage* p : page_list)
        if (p != page && p->Active()) p->IsActive(false);
    page->IsActive(true);
}

void QuestionnaireBase::OnPageButton(const std::string& objname) {
    if (objname == "Next")
        NextPage();
    else if (objname == "Back")
        BackPage();
}

// Stops at max_page, so the sending and closing pages are not reached from here. With three
// questions, index 2 moves to 3, the last, where the next button stays hidden.
void QuestionnaireBase::NextPage() {
    if (page_list.empty()) return;
    page_number = std::min(page_number + 1, max_page);
    IsBackButtonActive(page_number > 1);
    ShowOnly(page_list[page_number]);
    // On the last question the send button stands where the next button stood.
    const bool last = page_number == max_page;
    IsNextButtonActive(!last && Answered());
    IsTransmissionActive(last && Answered());
}

// From index 3 wanted is 2 and the back button stays; from 2 it is 1 and the button goes. The
// maximum keeps the opening page out of reach.
void QuestionnaireBase::BackPage() {
    if (page_list.empty()) return;
    const int wanted = page_number - 1;
    page_number = std::max(wanted, 1);
    IsBackButtonActive(wanted > 1);
    IsNextButtonActive(true);
    IsTransmissionActive(false);
    ShowOnly(page_list[page_number]);
}

// The first report from a page records it and shows the button whatever the argument says; later
// reports follow the argument. The test also keeps a page from being listed twice.
void QuestionnaireBase::NextButtonActive(bool active) {
    if (!Answered()) {
        answer_page.push_back(PageNumber());
        active = true;
    }
    if (page_number < max_page)
        IsNextButtonActive(active);
    else
        IsTransmissionActive(active);
}

// IsFlag is set before Hide, so the opener, refreshed there, goes away too. Without a settings
// store the refusal holds only for this object.
void QuestionnaireBase::Decline() {
    IsFlag = true;
    if (SettingsStore* store = SettingsStore::Current()) {
        store->SetInt(kDoneKey, 1);
        store->Save();
    }
    Hide();
}

void QuestionnaireBase::Hide() {
    IsActive(false);
}

// Gives true only when the request succeeds; no client, a timeout and an error all give false. The
// text is taken by value so that it lives in the coroutine across the wait.
TaskOf<bool> QuestionnaireBase::Send(std::string answers) {
    HttpClient* http = HttpClient::Current();
    if (!http) co_return false;
    const std::string url = Constans::subbaseurl() + "questionnaire.php";
    HttpOptions options;
    options.timeout_seconds = kSendSeconds + 1;
    auto request = http->PostForm(url, {{"d", answers}}, options);
    if (co_await WaitAtMost(kSendSeconds, *request, TaskTime::Real) == WaitResult::TimedOut) {
        request->Cancel();
        Log::Warn("questionnaire: " + url + " did not take the answers within 10 s");
        co_return false;
    }
    if (!request->Ok()) {
        Log::Warn("questionnaire: " + url + " did not take the answers: " + request->Error());
        co_return false;
    }
    co_return true;
}

Task QuestionnaireBase::Transmission() {
    // Hidden before the wait, so the player cannot turn the page or press send again while the
    // request runs.
    IsBackButtonActive(false);
    IsTransmissionActive(false);
    std::string joined;
    // A page without an answer adds only "&", and both ends are trimmed. Pages holding nothing, A,
    // nothing, B, nothing, nothing join to "&A&&B&&&" and become "A&&B": the gap between answers
    // is kept.
    for (const QuestionnairePage* page : page_list) joined += page->Data() + "&";
    // With no answers at all nothing is found, and substr would throw on that position, so an
    // empty string is used.
    const auto first = joined.find_first_not_of('&');
    joined = first == std::string::npos ? std::string()
                                        : joined.substr(first, joined.find_last_not_of('&') - first + 1);
    IsTitleLabelActive(false);
    QuestionnairePage* sending = page_list[page_list.size() - 2];
    QuestionnairePage* closing = page_list.back();
    ShowOnly(sending);
    Log::Info("Data--->" + joined);
    const bool sent = co_await Send(joined);
    co_await NextFrame();
    if (sent) {
        if (title_label) title_label->SetText(textdata.back().Question());
        SetWordingLabel(LastWordingLabel(), textdata.back().SubTitle());
        IsFlag = true;
        if (SettingsStore* store = SettingsStore::Current()) {
            store->SetInt(kDoneKey, 1);
            store->Save();
        }
    } else {
        // Nothing is lost: the answers stay, and the panel opens again on the last question.
        if (title_label) title_label->SetText(send_failed_title);
        SetWordingLabel(LastWordingLabel(), send_failed_wording);
        send_failed_ = true;
    }
    IsTitleLabelActive(true);
    ShowOnly(closing);
}

}  // namespace vn::UIQuestionnaire
