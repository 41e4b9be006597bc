/*
 * Parses the answer's body and copies the known keys as text, leaving conversion to the reader of
 * the fields.
 */
#include "game/telemetry/InitData.h"

#include <nlohmann/json.hpp>

namespace vn {

std::optional<InitData> InitData::FromJson(std::string_view body) {
    // With exceptions switched off, malformed JSON yields a discarded value to test for.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    auto text = [&](const char* key) {
        auto it = document.find(key);
        // The type test keeps get from throwing; an unquoted 1 reads as "", not "1".
        return it != document.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    InitData data;
    data.apply = text("apply");
    data.attribution = text("attribution");
    data.jisha_webview = text("jisha_webview");
    data.pause_limit_secound = text("pause_limit_secound");
    data.menu_limit_secound = text("menu_limit_secound");
    data.menu_limit_count = text("menu_limit_count");
    data.ads_kidou = text("ads_kidou");
    return data;
}

}  // namespace vn
