#pragma once
#include <string>

#include "tools/devserver/DevServer.h"

namespace vn {

// The content server's action log and the member check, under any base folder (the primary or the
// fallback server):
//   POST|GET [/prefix]/api/escape/appli_log.php   takes a log record; 400 without "hash", "os" and "aid"
//   POST     [/prefix]/api/escape/member_check.php takes the member check's form; 400 without a field
// What was sent is in the server's request record. Each can be made to fail with SetFault.
class ActionLog {
  public:
    static constexpr const char* kLogPath = "/api/escape/appli_log.php";
    static constexpr const char* kMemberCheckPath = "/api/escape/member_check.php";

    explicit ActionLog(DevServer& server);
};

}  // namespace vn
