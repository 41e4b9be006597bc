#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vn {

// What the game sent, decoded, so a test can assert on it. A repeated name keeps its first value.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> form;  // application/x-www-form-urlencoded bodies only
    // The query's pairs and then the form's, in the order they were sent, repeats included.
    std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace vn
