/*
 * Derives an English language name from the environment's locale by cutting it down to its
 * language code and looking that up in a fixed table.
 */
#include "game/telemetry/SystemLanguage.h"

#include <cstdlib>
#include <map>

namespace vn {

std::string SystemLanguage::Name() {
    static const std::map<std::string, std::string> kNames = {
        {"ja", "Japanese"}, {"en", "English"}, {"zh", "Chinese"}, {"ko", "Korean"},     {"fr", "French"},
        {"de", "German"},   {"es", "Spanish"}, {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"},
        {"nl", "Dutch"},    {"sv", "Swedish"}, {"th", "Thai"},    {"vi", "Vietnamese"}, {"id", "Indonesian"},
        {"ar", "Arabic"},   {"tr", "Turkish"}, {"pl", "Polish"},
    };
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, and the search goes on to the next one.
        if (!value || !*value) continue;
        std::string locale = value;
        // "ja_JP.UTF-8" -> "ja"; "C" and "POSIX" name no language.
        locale = locale.substr(0, locale.find_first_of("_.@"));
        auto it = kNames.find(locale);
        // The first variable with a value decides, even if its language is not in the table:
        // LC_ALL "C" with LANG "ja_JP.UTF-8" gives "Unknown".
        return it != kNames.end() ? it->second : "Unknown";
    }
    return "Unknown";
}

}  // namespace vn
