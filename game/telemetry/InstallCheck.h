#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

// Creates the app's identifier once and keeps it, enciphered, under "クッキー"; the action log
// sends it exactly as stored. The identifier is "sm" + 20 hexadecimal digits of an MD5 over random
// numbers and the local time; it is never logged in the clear.
class InstallCheck : public Component {
  public:
    static constexpr const char* kCookieKey = "クッキー";

    static inline bool IsDone = false;
    static inline bool IsTimeout = false;

    // The one instance, on an object "InstallCheck" of the active scene made on first use.
    static InstallCheck* Instance();

    // The stored (enciphered) identifier, created first when there is none; "" (logged) when it
    // cannot be made or kept.
    static std::string CookieCreate();
    // The check itself has nothing left to do; it ends at once.
    static Task IEexecution();

    // The 22-character identifier before encryption.
    static std::string NewIdentifier();

  private:
    static inline Ref<InstallCheck> instance;
};

}  // namespace vn
