#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "tools/devserver/DevServer.h"

namespace vn {

// The content server's share texts, under any base folder:
//   POST [/prefix]/share/str.php  form "com" (the text's number) and, for a network, "type"
//                                 ("twitter", "line"); answers the text; 400 without a number,
//                                 404 for a number it has no text for
// A network's own text wins over the common one of the same number. Safe to configure while running.
class ShareText {
  public:
    static constexpr const char* kPath = "/share/str.php";

    explicit ShareText(DevServer& server);

    // `type` "" sets the common text.
    void SetText(const std::string& type, int com, std::string text);

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace vn
