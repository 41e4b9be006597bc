#pragma once
#include <ctime>
#include <optional>
#include <string>

#include "game/app/CallbackList.h"
#include "platform/formats/XmlDocument.h"
#include "platform/task/Task.h"

namespace vn {

// The content server's settings document: the values of the application data store whose keys it
// holds are overwritten in memory ("settings/KEY" for application entries, "settings/game/KEY" for
// game entries). A fetch or a parse that fails changes nothing.
class LoadXmlUtility {
  public:
    static inline double TimeoutSeconds = 10;  // real time
    static constexpr double kThrottleSeconds = 60;
    static constexpr const char* kTimeKey = "getSettingXmlTime";
    static constexpr const char* kDefaultTime = "01/01/2000 00:00:00";

    static inline std::optional<XmlDocument> doc;
    static inline bool IsLoadComplete = false;
    static inline bool IsTimeout = false;
    static inline CallbackList<> OnLoadTimeout;

    static std::string SettingsUrl();

    // With `ischeck`, at most one fetch a minute: the time of the last good fetch is kept under
    // "getSettingXmlTime" (local time, "MM/dd/yyyy HH:mm:ss"); a time in the future counts as old.
    static Task ILoad(bool ischeck = false);
    // Overwrites the store's values from a parsed document.
    static void Apply(const XmlDocument& document);

    static std::string FormatTime(std::time_t time);
    static std::optional<std::time_t> ParseTime(const std::string& text);

  private:
    static bool FetchedRecently(std::time_t now);
};

}  // namespace vn
