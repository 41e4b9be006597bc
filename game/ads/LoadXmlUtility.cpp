/*
 * Downloads the settings document and copies its values into the data store in memory. ILoad can
 * first check the stored fetch time; it then runs the GET under its own time limit, parses the
 * answer into doc, applies it and, for a checked load, stores the time. FormatTime and ParseTime
 * must keep to one layout, because the throttle reads back what an earlier load wrote. A failed
 * load returns before the time is stored, so it does not hold back the next one.
 */
#include "game/ads/LoadXmlUtility.h"

#include <cstdio>
#include <memory>

#include "game/ads/XMLDebug.h"
#include "game/ads/XMLExtension.h"
#include "game/telemetry/ActData.h"
#include "game/telemetry/ServerExamination.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/store/SettingsStore.h"
#include "platform/task/WaitAtMost.h"

namespace vn {

std::string LoadXmlUtility::SettingsUrl() {
    ServerExamination::Instance();
    return ServerExamination::BaseURL + ServerExamination::LoadXML_a_URL +
           "?version=" + ServerExamination::バージョン;
}

std::string LoadXmlUtility::FormatTime(std::time_t time) {
    std::tm local{};
    char text[32] = {};
    if (!localtime_r(&time, &local) || std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local) == 0)
        return kDefaultTime;
    return text;
}

std::optional<std::time_t> LoadXmlUtility::ParseTime(const std::string& text) {
    std::tm local{};
    int consumed = 0;
    // %n stores the number of characters read and is not counted among the six results, so
    // "01/01/2000 00:00:00x" is refused: 19 read, 20 long.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &local.tm_mon, &local.tm_mday, &local.tm_year,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(text.size()))
        return std::nullopt;
    // A tm counts months from 0 and years from 1900, so "03/05/2024" becomes month 2 and year 124.
    // With tm_isdst at -1, mktime works out daylight saving for that date.
    local.tm_mon -= 1;
    local.tm_year -= 1900;
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1)) return std::nullopt;
    return time;
}

// A missing or unreadable time counts as old, so the fetch goes ahead. A fetch 59 seconds ago
// still blocks the next; one 60 seconds ago does not.
bool LoadXmlUtility::FetchedRecently(std::time_t now) {
    SettingsStore* store = SettingsStore::Current();
    const std::string stored = store ? store->GetString(kTimeKey, kDefaultTime) : kDefaultTime;
    const std::optional<std::time_t> last = ParseTime(stored);
    // A time ahead of the clock (the clock was set back) must not stop every fetch until it is reached.
    return last && *last <= now && now - *last < kThrottleSeconds;
}

Task LoadXmlUtility::ILoad(bool ischeck) {
    // Taken before the request, so the minute is measured from the start of a fetch.
    const std::time_t now = std::time(nullptr);
    if (ischeck) {
        if (FetchedRecently(now)) {
            XMLDebug::Log("LoadXml:dont update");
            co_return;
        }
        XMLDebug::Log("LoadXml:start update");
    }
    const std::string url = SettingsUrl();
    XMLDebug::Log("XMLFilePath------------>" + url);
    HttpClient* http = HttpClient::Current();
    if (!http) {
        XMLDebug::LogError("File Not Found");
        co_return;
    }
    HttpOptions options;
    // The watch below decides, on the game's clock; this only ends a transfer that hangs for good.
    options.timeout_seconds = TimeoutSeconds * 2 + 5;
    const std::shared_ptr<HttpRequest> request = http->Get(url, options);
    IsTimeout = false;
    if (co_await WaitAtMost(TimeoutSeconds, *request, TaskTime::Real) == WaitResult::TimedOut) {
        request->Cancel();
        IsTimeout = true;
        Log::Warn("XML Timeout: " + url);
        OnLoadTimeout.Raise();
    }
    // IsTimeout is tested too, so a timed-out load ends here whatever state the cancelled request
    // reports.
    if (!request->IsDone() || IsTimeout) {
        XMLDebug::LogError("File Not Found");
        co_return;
    }
    if (!request->Ok()) {
        XMLDebug::LogError(request->Error());
        co_return;
    }
    // The last document goes first, so a failed parse leaves nothing of it to apply.
    doc.reset();
    std::string error;
    doc = XmlDocument::Parse(request->Text(), &error);
    if (!doc) {
        Log::Warn("LoadXML Err!!!\n" + error);
        co_return;
    }
    Apply(*doc);
    if (ischeck)
        if (SettingsStore* store = SettingsStore::Current()) store->SetString(kTimeKey, FormatTime(now));
}

void LoadXmlUtility::Apply(const XmlDocument& document) {
    for (Data& entry : ActData::data().datas) {
        if (entry.loadtype == LOAD_TYPE::OFF || entry.key == "None" || entry.devicetype == DEVICE_TYPE::IOS)
            continue;
        // A GAME entry with the key "abc" is looked up as "settings/game/abc", other entries as
        // "settings/abc".
        const std::string path =
            (entry.datatype == DATA_TYPE::GAME ? "settings/game/" : "settings/") + entry.key;
        std::string value;
        // A lookup that throws costs only its own entry: value stays empty and the loop goes on.
        // An empty value is not applied either, so the document cannot blank an entry.
        try {
            value = XMLExtension::StringParse(document, path);
        } catch (const XmlLoadError& e) {
            Log::Warn(std::string("SetValue Err!!!\n") + e.what());
        }
        if (!value.empty()) entry.SetValue(value);
    }
}

}  // namespace vn
