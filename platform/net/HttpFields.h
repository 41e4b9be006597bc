#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vn {

// Ordered name/value pairs: query parameters, form fields, request headers.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

}  // namespace vn
