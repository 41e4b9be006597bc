#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace vn {

class SettingsStore;

// A typed cache of settings written back to the settings store in one go by Flush, with a type index
// under "KeysInfo" ("volume_f,name_s"). Each value is stored as text under its own key. Main thread only.
class MyPrefsStore {
  public:
    using Value = std::variant<std::int32_t, float, bool, std::string>;

    static inline const std::string Integer = "_i";
    static inline const std::string Float = "_f";
    static inline const std::string Boolean = "_b";
    static inline const std::string String_ = "_s";

    static bool HasKey(const std::string& key);
    static void SetString(const std::string& key, std::string value) { SetValue(key, std::move(value)); }
    static void SetInt(const std::string& key, std::int32_t value) { SetValue(key, value); }
    static void SetFloat(const std::string& key, float value) { SetValue(key, value); }
    static void SetBoolean(const std::string& key, bool value) { SetValue(key, value); }
    static void SetValue(const std::string& key, Value value);

    // Without a default an absent key (or one holding another type) reads as "", 0, 0.0 or false.
    // With one, an absent key gets the default added to the cache.
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, std::string default_value);
    static std::int32_t GetInt(const std::string& key);
    static std::int32_t GetInt(const std::string& key, std::int32_t default_value);
    static float GetFloat(const std::string& key);
    static float GetFloat(const std::string& key, float default_value);
    static bool GetBoolean(const std::string& key);
    static bool GetBoolean(const std::string& key, bool default_value);
    static std::optional<Value> GetValue(const std::string& key);
    static Value GetValue(const std::string& key, Value default_value);

    // Removes the key from the cache and from the settings store at once.
    static void DeleteKey(const std::string& key);
    // Clears the cache and every key of the settings store (logged as a warning).
    static void DeleteAll();
    // Writes the whole cache and "KeysInfo" when anything changed, then saves the settings store.
    static void Flush();
    static void ShowTable();

    // Drops the cache so the next use reads it from the settings store again, as a new launch does.
    static void Reload();

    static inline std::map<std::string, Value> prefsHashtable;
    static inline bool hashTableChanged = false;

  private:
    static SettingsStore* Store();
    static void EnsureLoaded();
    static void Load(SettingsStore& store);
    template <class T>
    static T Read(const std::string& key);
    template <class T>
    static T ReadOr(const std::string& key, T default_value);
};

}  // namespace vn
