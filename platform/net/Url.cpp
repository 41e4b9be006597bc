#include "platform/net/Url.h"

#include <curl/curl.h>

#include <string>

#include "platform/core/Log.h"

namespace vn {

std::string UrlEncode(std::string_view text) {
    if (text.empty()) return {};
    // curl accepts no handle here since 7.82; the escape only fails when it cannot allocate.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) {
        Log::Error("net: could not URL-encode a " + std::to_string(text.size()) + "-byte value");
        return {};
    }
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

std::string BuildQuery(const HttpFields& fields) {
    std::string query;
    for (const auto& [name, value] : fields) {
        if (!query.empty()) query += '&';
        query += UrlEncode(name);
        query += '=';
        query += UrlEncode(value);
    }
    return query;
}

}  // namespace vn
