#pragma once
#include <string>
#include <string_view>

#include "platform/net/HttpFields.h"

namespace vn {

// Percent-encodes everything but the unreserved characters (letters, digits, "-._~").
std::string UrlEncode(std::string_view text);

// "a=1&b=x%20y": names and values encoded, no leading '?'. Also the body of a form POST.
std::string BuildQuery(const HttpFields& fields);

}  // namespace vn
