#pragma once
#include <memory>
#include <string>

#include "tools/devserver/DevServer.h"

namespace vn {

// The settings document the content base URL is examined with and the ad switches are read from:
//   GET [/prefix]/<app>/init_and.php   an XML document of <settings>
// Fails with DevServer::SetFault on its path. Safe to configure while running.
class SettingsDocument {
  public:
    static constexpr const char* kPath = "/varnelo/init_and.php";

    explicit SettingsDocument(DevServer& server);

    void Set(std::string xml);

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace vn
