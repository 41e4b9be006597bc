/*
 * Sends the install ping and keeps the settings that come back. Awake builds the address once and
 * starts Request, which asks again after a pause until Apply accepts an answer and sets
 * isComplete. Apply puts flags into members and MainController and limits into the settings store;
 * when it returns false, Request tries again.
 */
#include "game/telemetry/AppInit.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "game/app/MainController.h"
#include "game/telemetry/InitData.h"
#include "game/telemetry/MakerServer.h"
#include "game/telemetry/SystemLanguage.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/store/SettingsStore.h"

namespace vn {
namespace {

// The whole text must be a finite number: "", "30s" and "inf" all give nullopt.
template <class T>
std::optional<T> Parse(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Pacing limits are seconds or counts: a negative (or absurdly long) one would switch the pacing off
// or stall it, so such a value is not taken and the fallback stands.
constexpr float kLongestLimitSeconds = 24 * 60 * 60;

// Both ends count as inside: 86400 seconds passes, 86401 does not.
template <class T>
bool InRange(const char* key, T value, T low, T high) {
    if (value >= low && value <= high) return true;
    Log::Warn(std::string("install ping: ") + key + " " + std::to_string(value) +
              " is out of range; the fallback is kept");
    return false;
}

}  // namespace

void AppInit::Awake() {
    SettingsStore* store = SettingsStore::Current();
    // Reads 1 until Apply has stored 9, so later starts report 9. The value is fixed in the
    // address here, and every retry sends the same one.
    const std::int32_t install = store ? store->GetInt("INSTALL", 1) : 1;
    url = MakerServer::ScriptUrl("init.php") + "?installsend=" + std::to_string(install) + "&os=android" +
          "&version=" + MainController::VERSION + "&bundle=" + UrlEncode(MainController::BUNDLE()) +
          "&lang=" + UrlEncode(SystemLanguage::Name());
    Log::Info("url === " + url);
    StartTask(Request(), "AppInit.Request");
}

Task AppInit::Request() {
    // There is no limit on the number of tries; each failing path waits kRetrySeconds before the
    // next round.
    while (!isComplete) {
        Log::Info("自社サーバーへリクエスト送信");
        // Fetched in each round, so a client that becomes available later is picked up.
        HttpClient* http = HttpClient::Current();
        if (!http) {
            Log::Warn("install ping: no HTTP client; retry in 10 s");
            co_await WaitSeconds(kRetrySeconds);
            continue;
        }
        HttpOptions options;
        options.timeout_seconds = kRequestTimeoutSeconds;
        auto request = http->Get(url, options);
        co_await *request;
        if (!request->Ok()) {  // the HTTP client has logged it, with the address
            co_await WaitSeconds(kRetrySeconds);
            continue;
        }
        // Refers to text held by the request, which lives until the end of this round.
        const std::string& body = request->Text();
        if (body.empty()) {
            Log::Warn("install ping: empty answer; retry in 10 s");
            co_await WaitSeconds(kRetrySeconds);
            continue;
        }
        const std::optional<InitData> data = InitData::FromJson(body);
        if (!data) {
            Log::Warn("データが不正");
            co_await WaitSeconds(kRetrySeconds);
            continue;
        }
        Log::Info(body + "    " + data->pause_limit_secound + " " + data->menu_limit_secound + " " +
                  data->menu_limit_count);
        if (!Apply(*data)) {
            Log::Warn("データが不正");
            co_await WaitSeconds(kRetrySeconds);
        }
    }
}

bool AppInit::Apply(const InitData& data) {
    // The flags are set before anything can be refused, so they take effect even when the answer
    // is then turned down.
    MainController::APPLY_CHECK = data.apply == "1";
    isAttribution = data.attribution == "1";
    is_jisha_webview = data.jisha_webview == "1";
    if (is_jisha_webview) Log::Info("自社広告表示");

    SettingsStore* store = SettingsStore::Current();
    if (!store) {
        Log::Warn("install ping: no settings store to keep the answer in");
        return false;
    }
    // Two kinds of bad value are told apart: "abc" is no number, so the answer is refused and
    // asked for again, while "-5" is a number out of range and the fallback is stored. Limits
    // stored before a refusal stay until a later answer overwrites them.
    const auto pause = Parse<float>(data.pause_limit_secound);
    if (!pause) return false;
    store->SetFloat("PAUSE_LIMIT_SECOUND", InRange("pause_limit_secound", *pause, 0.f, kLongestLimitSeconds)
                                               ? *pause
                                               : MainController::PAUSELIMITSECOUND);
    const auto menu_seconds = Parse<float>(data.menu_limit_secound);
    if (!menu_seconds) return false;
    store->SetFloat("MENU_LIMIT_SECOUND",
                    InRange("menu_limit_secound", *menu_seconds, 0.f, kLongestLimitSeconds)
                        ? *menu_seconds
                        : MainController::MENULIMITSECOUND);
    const auto menu_count = Parse<std::int32_t>(data.menu_limit_count);
    if (!menu_count) return false;
    store->SetInt("MENU_LIMIT_COUNT", InRange("menu_limit_count", *menu_count, 0, INT32_MAX)
                                          ? *menu_count
                                          : MainController::MENULIMITCOUNT);
    const auto ads_kidou = Parse<std::int32_t>(data.ads_kidou);
    if (!ads_kidou) return false;
    // No fallback of its own: an unusable count is simply not stored.
    if (InRange("ads_kidou", *ads_kidou, 0, INT32_MAX)) store->SetInt("ADS_KIDOU", *ads_kidou);
    // Reached only when all four numbers have parsed, so a refused answer leaves the install value
    // as it was for the next start.
    store->SetInt("INSTALL", 9);
    // Kept at once: a crash before the next save would count this install again.
    store->Save();
    // Ends the loop in Request.
    isComplete = true;
    return true;
}

}  // namespace vn
