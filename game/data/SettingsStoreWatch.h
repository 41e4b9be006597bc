#pragma once
#include <string>

namespace vn {

class SettingsStore;

// Tells a class-level cache when the current settings store is not the one it was read from (a new
// engine, as each test makes), so it reads itself again instead of carrying stale values over.
class SettingsStoreWatch {
  public:
    // True (and remembers the current store) when it changed since the last call, or on the first one.
    bool Changed();
    void Forget() { seen_ = false; }

  private:
    bool seen_ = false;
    const SettingsStore* store_ = nullptr;
    std::string path_;
};

}  // namespace vn
