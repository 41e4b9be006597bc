#pragma once
#include <map>
#include <string>

namespace vn {

// What the game sent, decoded, so a test can assert on it. A repeated name keeps its first value.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> form;  // application/x-www-form-urlencoded bodies only
};

}  // namespace vn
