#pragma once
#include "game/telemetry/ActDataAsset.h"

namespace vn {

// Loads the shipped application data once, on first use, and keeps it for the process: the
// settings document overwrites its values in memory (they are never written back), so each start
// begins from the shipped values.
class ActDataUtility {
  public:
    static constexpr const char* kAssetPath = "config/actdata.json";

    static ActDataAsset& GetAssetData();
    // Drops every overwrite and reads the shipped file again (a new start, for tests and tools).
    static void Reload();

  private:
    static ActDataAsset Load();
};

}  // namespace vn
