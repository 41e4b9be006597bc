#pragma once
#include <string>

#include "tools/devserver/DevServer.h"

namespace vn {

// The maker's in-house ad page on the devserver:
//   GET /app/orvads.php?appid=..&version=..&os=..   a small XHTML page: a title, a picture, two links
//   GET /app/orvads/icon.svg                         the page's picture
// Faults apply by path as everywhere on the devserver.
class InHouseAdPage {
  public:
    static std::string PagePath() { return "/app/orvads.php"; }
    static std::string IconPath() { return "/app/orvads/icon.svg"; }

    explicit InHouseAdPage(DevServer& server);
};

}  // namespace vn
