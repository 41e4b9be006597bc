#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/AdData.h"
#include "platform/core/Log.h"
#include "platform/task/Task.h"

namespace vn {

// The local cache of the in-house ad catalogues: seeded from the copies built into the game
// (the list "json_files.data" and "json/NAME.json" in the packaged data folder) and refreshed from
// the content server whenever it announces a catalogue version above the one last fetched.
// Settings keys: "adcode_version" (the version whose every file is cached) and NAME + "_json" (the
// fingerprint of the cached file as last written, so a file changed behind the game's back is seen).
class AdDataUtility {
  public:
    static constexpr int proces_group = 2;  // the cache pass and the download pass share the bar
    static constexpr const char* kListFile = "json_files.data";
    static constexpr const char* kVersionKey = "adcode_version";

    static inline int adcode_version = 0;  // the version the server announced in this run
    static inline float Progress = 0;
    static inline bool IsDone = false;
    static inline AdData::WebViewData webviewdata;  // reserved for the parsed catalogue

    static float ProgressRate() { return Progress * 100; }

    // The built-in copies, relative to the packaged data folder.
    static std::string JSON_DIRECTRY() { return "json"; }
    // The cache: "cache" in the user's data folder.
    static std::filesystem::path CACHE_DIRECTRY();

    static std::string VersionUrl();
    static std::string FileUrl(const std::string& name);

    // The refresh; waits `aftertime` seconds at its end when positive.
    static Task IDataDeserialize(double aftertime = -1);

    // The cached catalogue NAME as a record; the default record (and a log line) when it is missing,
    // empty or does not decode.
    template <class T>
    static T FromJson(const std::string& name) {
        const std::optional<nlohmann::json> json = CachedJson(name);
        return json ? Decode<T>(name, *json) : T{};
    }
    // The same over the text of catalogue NAME.
    template <class T>
    static T FromJsonText(const std::string& name, std::string_view text) {
        const std::optional<nlohmann::json> json = ParseCatalogue(name, text);
        return json ? Decode<T>(name, *json) : T{};
    }

  private:
    static std::vector<std::string> GetAllFileName();
    static Task ICacheJsonFile(std::vector<std::string> names);
    static Task IAdCodeCheck();
    // True when every file of the pass was fetched and kept.
    static TaskOf<bool> IJsonDataDl(std::vector<std::string> names);
    static void CreateCache(const std::string& name);
    static bool JsonUpdate(const std::string& name, const std::string& json);
    static void LastWriteDateTime(const std::string& name);
    static std::optional<nlohmann::json> CachedJson(const std::string& name);
    static std::optional<nlohmann::json> ParseCatalogue(const std::string& name, std::string_view text);
    template <class T>
    static T Decode(const std::string& name, const nlohmann::json& json) {
        T record{};
        try {
            DecodeCatalogue(json, record);
        } catch (const std::exception& e) {
            Log::Warn("FromJsonOverwrite Error!! : " + name + " (" + e.what() + "); the default is used");
            return T{};
        }
        return record;
    }
    static std::filesystem::path CachePath(const std::string& name);
    static void Advance(std::size_t count);
};

}  // namespace vn
