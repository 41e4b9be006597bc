#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

// The build's settings (server hosts, store and ad identifiers, load types, sheet URL, database
// file), changeable without a rebuild. Read in this order, later ones winning:
//   <content>/config/build.json      the defaults shipped with the game
//   <data>/build.json                 an optional override in the user's data folder
//   --set KEY=VALUE                   on the command line of either app
// Values are never logged (some of them are secrets); only keys and file names are.
class BuildConfig {
  public:
    static constexpr const char* kDefaultsFile = "config/build.json";
    static constexpr const char* kOverrideFile = "build.json";

    static BuildConfig Load(const std::filesystem::path& content_dir, const std::filesystem::path& data_dir,
                            const std::vector<std::string>& sets);

    // The running game's settings, read on first use from the current engine's folders and the
    // command line; read again when the engine's folders change (a new engine in a test).
    static const BuildConfig& Current();
    // "KEY=VALUE" pairs from the command line; they apply from the next Current().
    static void SetCommandLine(std::vector<std::string> sets);
    // Forgets the loaded settings, so the next Current() reads the files again.
    static void Reload();

    bool Has(std::string_view key) const;
    // A missing key or a value of another kind gives the fallback and one log line per key.
    std::string String(std::string_view key, std::string_view fallback = {}) const;
    int Int(std::string_view key, int fallback) const;
    double Number(std::string_view key, double fallback) const;
    bool Bool(std::string_view key, bool fallback) const;

    // One "KEY=VALUE", the value kept as the text written. False for text without a '='.
    bool ApplySet(std::string_view set);
    void Set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }

  private:
    const nlohmann::json* Find(std::string_view key) const;
    void Merge(const std::filesystem::path& file, bool required);
    void WarnOnce(std::string_view key, std::string_view why) const;
    template <class T, class Convert>
    T Read(std::string_view key, T fallback, std::string_view kind, Convert convert) const;

    nlohmann::json values_ = nlohmann::json::object();
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace vn
