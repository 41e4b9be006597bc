#pragma once
#include <string>

#include "game/telemetry/ActDataAsset.h"
#include "game/telemetry/ActDataUtility.h"

namespace vn {

// Typed reads of the application data store. A key no entry has gives the default; a key held only
// for another platform gives the type's zero value.
class ActData {
  public:
    static ActDataAsset& data() { return ActDataUtility::GetAssetData(); }

    static bool HasKey(const std::string& key) { return data().HasKey(key); }

    template <class T>
    static T Get(const std::string& key, T defaultvalue = T{}) {
        return HasKey(key) ? data().Convert<T>(key) : defaultvalue;
    }

    static bool GetBool(const std::string& key, bool defaultvalue = false) {
        return Get<bool>(key, defaultvalue);
    }
    static int GetInt(const std::string& key, int defaultvalue = 0) { return Get<int>(key, defaultvalue); }
    static float GetFloat(const std::string& key, float defaultvalue = 0) {
        return Get<float>(key, defaultvalue);
    }
    static std::string GetString(const std::string& key, std::string defaultvalue = {}) {
        return Get<std::string>(key, std::move(defaultvalue));
    }
};

}  // namespace vn
