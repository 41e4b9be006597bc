/*
 * Serves a questionnaire definition as text and collects what clients post back. The GET handler
 * reads the definition and the POST handler appends to the answers, both under the mutex that
 * SetDefinition and Answers also take. Answers stay in the order they were stored, and changing
 * the definition does not clear them.
 */
#include "tools/devserver/QuestionnaireApi.h"

#include <mutex>

namespace vn {

struct QuestionnaireApi::State {
    mutable std::mutex mutex;
    std::string definition = DefaultDefinition();
    std::vector<std::string> answers;
};

const char* QuestionnaireApi::DefaultDefinition() {
    // The literal ending in '$' has no newline, so it and the next one form a single line of the
    // definition.
    return "// 夜の駅からの脱出 アンケート\n"
           "アンケート/オン\n"
           "タイトル/アンケートのお願い/ここまで遊んでくださってありがとうございます。$"
           "よろしければ、少しだけ感想を聞かせてください。\n"
           "ラジオボタン/ここまでの謎の難しさはどうでしたか？/かんたん,ちょうどよい,むずかしい\n"
           "チェックボックス/気に入ったところを選んでください（いくつでも）/駅の雰囲気,謎解き,会話,音楽\n"
           "入力スペース/ご意見・ご感想をご自由にどうぞ\n"
           "ラスト/ありがとうございました/いただいた声は、これからの駅づくりに活かします。\n";
}

QuestionnaireApi::QuestionnaireApi(LoopbackServer& server) : state_(std::make_shared<State>()) {
    auto state = state_;
    // The prefix is optional: "/questionnaire.txt" and "/a/b/questionnaire.txt" both match.
    server.Route("GET", "(/.*)?/questionnaire\\.txt",
                 [state](const httplib::Request&, httplib::Response& response) {
                     std::lock_guard lock(state->mutex);
                     response.set_content(state->definition, "text/plain; charset=utf-8");
                 });
    server.Route("POST", "(/.*)?/questionnaire\\.php",
                 [state](const httplib::Request& request, httplib::Response& response) {
                     // Only a missing "d" is refused; an empty one is stored as an answer.
                     if (!request.has_param("d")) {
                         response.status = 400;
                         response.set_content("no answers\n", "text/plain");
                         return;
                     }
                     std::lock_guard lock(state->mutex);
                     state->answers.push_back(request.get_param_value("d"));
                     response.set_content("OK", "text/plain");
                 });
}

void QuestionnaireApi::SetDefinition(std::string text) {
    std::lock_guard lock(state_->mutex);
    state_->definition = std::move(text);
}

std::vector<std::string> QuestionnaireApi::Answers() const {
    std::lock_guard lock(state_->mutex);
    return state_->answers;
}

}  // namespace vn
