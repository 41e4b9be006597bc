#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vn {

using SettingsValue = std::variant<std::string, std::int32_t, float>;
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

// The game's key-value settings: one JSON file in the user's data folder that keeps each value's
// type. Writes stay in memory until Save() (or the destructor, or every Set with autosave on) and
// reach the disk atomically. A file that cannot be read is moved aside, never overwritten.
// Keys are exact and case-sensitive UTF-8; main thread only.
class SettingsStore {
  public:
    // A missing file is an empty store; an unreadable or corrupt one is logged, kept as
    // "<name>.corrupt-<n>" and replaced by an empty store.
    static SettingsStore Open(std::filesystem::path path);
    // The values of a settings file's text, all or none: none, with the reason, for text that is
    // not a settings file or holds one bad entry.
    static std::optional<SettingsValues> ParseText(std::string_view text, std::string* reason);
    // The text Save writes for these values.
    static std::string FormatText(const SettingsValues& values);

    // The game's store, installed by the engine (game code reads and writes settings through it).
    static SettingsStore* Current();
    static void SetCurrent(SettingsStore* store);

    SettingsStore(SettingsStore&& other) noexcept;
    SettingsStore& operator=(SettingsStore&& other) noexcept;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();  // saves pending writes

    // A key read as another type than it holds gives the default (and one log line per key).
    void SetString(const std::string& key, std::string value);
    std::string GetString(const std::string& key, std::string_view default_value = {}) const;
    void SetInt(const std::string& key, std::int32_t value);
    std::int32_t GetInt(const std::string& key, std::int32_t default_value = 0) const;
    // NaN and infinities are refused (logged): JSON cannot hold them.
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float default_value = 0.0f) const;

    bool HasKey(const std::string& key) const;
    // Every key held, in order.
    std::vector<std::string> Keys() const;
    std::optional<SettingsValue> Find(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes; false (logged) when the file could not be written, in which case
    // the changes stay pending and the old file is intact.
    bool Save();
    void SetAutoSave(bool on) { auto_save_ = on; }
    bool HasPendingWrites() const { return dirty_; }
    const std::filesystem::path& Path() const { return path_; }

  private:
    explicit SettingsStore(std::filesystem::path path) : path_(std::move(path)) {}
    void Load();
    void SetAside(const std::string& reason);
    void Put(const std::string& key, SettingsValue value);
    template <class V>
    V Get(const std::string& key, V default_value) const;

    std::filesystem::path path_;
    SettingsValues values_;
    mutable std::set<std::string, std::less<>> type_warned_;
    bool dirty_ = false;
    bool auto_save_ = false;
    bool writable_ = true;  // false when a bad file could not be moved aside: saving would lose it
};

}  // namespace vn
