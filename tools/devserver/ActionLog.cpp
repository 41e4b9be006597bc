/*
 * Registers handlers for two paths on the given server; they check the fields of a request, answer
 * in plain text and store nothing themselves.
 */
#include "tools/devserver/ActionLog.h"

namespace vn {
namespace {

// The optional group in front admits any base folder or none, and dots are escaped to match only
// themselves: /a.php becomes (/.*)?/a\.php. Other special characters pass through unchanged.
std::string Pattern(const char* path) {
    std::string out = "(/.*)?";
    for (const char* c = path; *c; ++c) {
        if (*c == '.') out += '\\';
        out += *c;
    }
    return out;
}

void TakeLog(const httplib::Request& request, httplib::Response& response) {
    for (const char* field : {"hash", "os", "aid"}) {
        // An absent field reads as "", so missing and empty are refused alike, and the first one
        // is named.
        if (request.get_param_value(field).empty()) {
            response.status = 400;
            response.set_content(std::string("no ") + field + "\n", "text/plain");
            return;
        }
    }
    response.set_content("OK", "text/plain");
}

}  // namespace

ActionLog::ActionLog(DevServer& server) {
    server.Route("POST", Pattern(kLogPath), TakeLog);
    server.Route("GET", Pattern(kLogPath), TakeLog);
    server.Route("POST", Pattern(kMemberCheckPath),
                 [](const httplib::Request& request, httplib::Response& response) {
                     // One field of any name is enough.
                     if (request.params.empty()) {
                         response.status = 400;
                         response.set_content("no member data\n", "text/plain");
                         return;
                     }
                     response.set_content("member", "text/plain");
                 });
}

}  // namespace vn
