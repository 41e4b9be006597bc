/*
 * Answers a POST with a text looked up by network type and number, in a table that SetText can
 * change while requests run. The handler parses the number before it takes the lock, then tries
 * the network's own entry and falls back to the common one.
 */
#include "tools/devserver/ShareText.h"

#include <charconv>
#include <mutex>

namespace vn {

struct ShareText::State {
    std::mutex mutex;
    std::map<std::pair<std::string, int>, std::string> texts = {
        {{"", 1}, "夜の駅から脱出しよう！ 脱出ゲーム「ゔぁるねろ」"},
        {{"twitter", 1}, "夜の駅から脱出しよう！ #ゔぁるねろ #脱出ゲーム"},
    };
};

ShareText::ShareText(DevServer& server) : state_(std::make_shared<State>()) {
    auto state = state_;
    server.Route("POST", "(/.*)?/share/str\\.php",
                 [state](const httplib::Request& request, httplib::Response& response) {
                     const std::string com_text = request.get_param_value("com");
                     int com = 0;
                     auto [end, ec] =
                         std::from_chars(com_text.data(), com_text.data() + com_text.size(), com);
                     // The whole field must be a number: "12a" stops early and "99999999999"
                     // overflows an int, so both get 400. "-1" parses and ends as a 404 unless
                     // such a text was set.
                     if (com_text.empty() || ec != std::errc() || end != com_text.data() + com_text.size()) {
                         response.status = 400;
                         response.set_content("no share text number\n", "text/plain");
                         return;
                     }
                     std::lock_guard lock(state->mutex);
                     auto found = state->texts.find({request.get_param_value("type"), com});
                     // With the starting table, type "line" and com 1 miss the first lookup and
                     // get the common text, while com 2 misses both.
                     if (found == state->texts.end()) found = state->texts.find({"", com});
                     if (found == state->texts.end()) {
                         response.status = 404;
                         response.set_content("no share text " + com_text + "\n", "text/plain");
                         return;
                     }
                     response.set_content(found->second, "text/plain; charset=utf-8");
                 });
}

void ShareText::SetText(const std::string& type, int com, std::string text) {
    std::lock_guard lock(state_->mutex);
    state_->texts[{type, com}] = std::move(text);
}

}  // namespace vn
