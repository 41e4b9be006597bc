/*
 * Answers the init request with JSON and adds up counter requests, all from one state shared
 * between handlers and the owning object. A setter replaces what the next init request receives,
 * and Counts() copies the totals out. Each access takes the state's mutex, because handlers run on
 * the server's threads.
 */
#include "tools/devserver/MakerApi.h"

#include <charconv>
#include <mutex>
#include <nlohmann/json.hpp>

namespace vn {

struct MakerApi::State {
    mutable std::mutex mutex;
    InitAnswer answer;
    // Takes precedence over `answer` while set; an empty string still counts as set and sends an
    // empty body.
    std::optional<std::string> raw_body;
    std::map<std::string, int> counts;
};

std::string InitAnswer::ToJson() const {
    const nlohmann::json body = {
        {"apply", apply ? "1" : "0"},
        {"attribution", attribution ? "1" : "0"},
        {"jisha_webview", jisha_webview ? "1" : "0"},
        {"pause_limit_secound", pause_limit_secound},
        {"menu_limit_secound", menu_limit_secound},
        {"menu_limit_count", menu_limit_count},
        {"ads_kidou", ads_kidou},
    };
    return body.dump();
}

namespace {
// Route patterns are regular expressions; the paths are plain text.
std::string Literal(const std::string& path) {
    // Only '.' is escaped, so "/init.php" becomes "/init\.php"; a path with other special
    // characters, such as '+', would need more here.
    std::string out;
    for (char c : path) {
        if (c == '.') out += '\\';
        out += c;
    }
    return out;
}
}  // namespace

MakerApi::MakerApi(DevServer& server) : state_(std::make_shared<State>()) {
    // The handlers hold the state, so they stay valid if this object goes before the server stops.
    auto state = state_;
    server.Route("GET", Literal(InitPath()), [state](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(state->mutex);
        response.set_content(state->raw_body ? *state->raw_body : state->answer.ToJson(), "application/json");
    });
    server.Route(
        "GET", Literal(CounterPath()), [state](const httplib::Request& request, httplib::Response& response) {
            const std::string mode = request.get_param_value("mode");
            const std::string key = request.get_param_value("key");
            const std::string count_text = request.get_param_value("count");
            int count = 0;
            auto [end, ec] = std::from_chars(count_text.data(), count_text.data() + count_text.size(), count);
            // from_chars stops at the first non-digit, so the end check rejects "3x". Empty, "+3"
            // and out-of-range counts fail too, while "-2" parses and lowers the total.
            if (mode.empty() || key.empty() || ec != std::errc() ||
                end != count_text.data() + count_text.size()) {
                response.status = 400;
                response.set_content("bad counter request\n", "text/plain");
                return;
            }
            std::lock_guard lock(state->mutex);
            // A new key starts at 0: counts of 2 and then 3 for the same mode and key answer "2"
            // and then "5".
            const int total = state->counts[mode + "/" + key] += count;
            response.set_content(std::to_string(total), "text/plain");
        });
}

void MakerApi::SetInitAnswer(const InitAnswer& answer) {
    std::lock_guard lock(state_->mutex);
    state_->answer = answer;
    // A raw body left in place would hide the new answer.
    state_->raw_body.reset();
}

void MakerApi::SetInitBody(std::optional<std::string> body) {
    std::lock_guard lock(state_->mutex);
    state_->raw_body = std::move(body);
}

std::map<std::string, int> MakerApi::Counts() const {
    std::lock_guard lock(state_->mutex);
    return state_->counts;
}

}  // namespace vn
