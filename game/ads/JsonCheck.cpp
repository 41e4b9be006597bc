/*
 * Fetches the comma-separated catalogue list and keeps the names fit for use. IRequestWWW puts the
 * answer through a chain of checks: a response at all, status 200, a body with text in it, and
 * names that can be accepted. The check that fails raises IsError and returns before jsonreads is
 * replaced.
 */
#include "game/ads/JsonCheck.h"

#include <memory>

#include "game/ads/AdDebug.h"
#include "game/ads/CatalogueRequest.h"
#include "game/util/Constans.h"
#include "platform/core/Log.h"

namespace vn {

std::string JsonCheck::ListUrl() {
    return Constans::baseurl() + Constans::AppBundle + "/json/jsoncheck.php?version=" + Constans::バージョン +
           "&os=" + Constans::OS;
}

bool JsonCheck::IsCatalogueName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        // The ranges are spelled out, so the locale has no say; one space, dot, slash or non-ASCII
        // byte refuses the whole name.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

std::vector<std::string> JsonCheck::AcceptedNames(std::string_view text, char separator) {
    std::vector<std::string> names;
    std::size_t begin = 0;
    // "a,,b c" gives the items "a", "" and "b c": the first is kept, the second dropped, the third
    // logged. The last item has end == size, which puts begin past the size and ends the loop.
    while (begin <= text.size()) {
        std::size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view item = text.substr(begin, end - begin);
        if (IsCatalogueName(item)) {
            names.emplace_back(item);
        } else if (!item.empty()) {
            Log::Warn("JsonCheck: catalogue name \"" + std::string(item) +
                      "\" skipped: only letters, digits, '_' and '-' are taken");
        }
        begin = end + 1;
    }
    return names;
}

Task JsonCheck::IRequestWWW() {
    IsError = false;
    const std::string url = ListUrl();
    const std::shared_ptr<HttpRequest> request = co_await CatalogueRequest::Get(url);
    if (!CatalogueRequest::Answered(*request)) {
        IsError = true;
        co_return;
    }
    if (request->Status() != 200) {
        IsError = true;
        AdDebug::LogError(url + "----->" + std::to_string(request->Status()));
        co_return;
    }
    if (request->Text().empty()) {
        IsError = true;
        AdDebug::LogError(url + ": File To Empty!!");
        co_return;
    }
    AdDebug::Log("CheckAds: " + request->Text());
    std::vector<std::string> names = AcceptedNames(request->Text(), ',');
    // A text of commas alone, such as ",,", passes as an empty list and empties jsonreads;
    // "<html>" has other characters but no acceptable name, so it is an error.
    if (names.empty() && request->Text().find_first_not_of(',') != std::string::npos) {
        // Nothing in it reads as a name: an answer of another kind, not an empty catalogue.
        IsError = true;
        Log::Warn("JsonCheck: " + url + " answered no catalogue name; the built-in list is used");
        co_return;
    }
    jsonreads = std::move(names);
    for (const std::string& name : jsonreads) AdDebug::Log("JsonCheck Ads: " + name);
}

}  // namespace vn
