/*
 * Fetches the settings document from the content server and decides which server later requests
 * use. Instance() fills the shared BaseURL from the build settings or the defaults, and
 * IRequestWWW() reads it and moves it to the fallback on a failure. The failed request is not
 * repeated here; the new URL serves whoever reads BaseURL next.
 */
#include "game/telemetry/ServerExamination.h"

#include <memory>

#include "game/app/BuildConfig.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/task/WaitAtMost.h"

namespace vn {
namespace {

// The origins of a build that names none.
constexpr const char* kDefaultBaseUrl = "https://contents.varnelo.example/";
constexpr const char* kDefaultSubBaseUrl = "https://contents-sub.varnelo.example/";

// Ensures the trailing slash, because callers append the bundle name and paths directly.
std::string Origin(const char* setting, const char* fallback) {
    const BuildConfig& config = BuildConfig::Current();
    std::string origin = config.Has(setting) ? config.String(setting) : fallback;
    if (!origin.ends_with('/')) origin += '/';
    return origin;
}

}  // namespace

std::string ServerExamination::baseurl() {
    return Origin("baseurl", kDefaultBaseUrl);
}
std::string ServerExamination::subbaseurl() {
    return Origin("subbaseurl", kDefaultSubBaseUrl);
}

ServerExamination* ServerExamination::Instance() {
    // An instance whose object has been destroyed counts as none, and a new one is made.
    if (ServerExamination* live = instance.Get(); live && !live->Owner()->IsDestroyed()) return live;
    SceneManager* scenes = SceneManager::Current();
    if (!scenes) return nullptr;
    auto object = std::make_unique<GameObject>("ServerExamination");
    auto* created = object->AddComponent<ServerExamination>();
    instance = created;
    scenes->PersistentScene()->AddRoot(std::move(object));
    // A switch to the fallback outlives the object: when the instance has to be made again, a
    // BaseURL that is already set is kept.
    if (BaseURL.empty()) BaseURL = PrimaryBaseURL();
    return created;
}

void ServerExamination::RequestWWWFaild() {
    BaseURL = FallbackBaseURL();
}

TaskOf<ServerExamination::Outcome> ServerExamination::IRequestWWW() {
    // Called for its side effect: BaseURL must be filled before the request URL is built from it.
    Instance();
    HttpClient* http = HttpClient::Current();
    if (!http) {
        RequestWWWFaild();
        Log::Error("サーバーと通信できません、ファイルの確認をして下さい。\nno HTTP client");
        co_return Outcome::Failed;
    }
    HttpOptions options;
    options.timeout_seconds =
        kTimeoutSeconds + 1;  // our own watch below decides; this only stops a hung transfer
    auto request = http->Get(BaseURL + LoadXML_a_URL + "?version=" + バージョン, options);
    // On a time-out the function returns before Ok() is asked, so a late answer never counts as
    // Done.
    if (co_await WaitAtMost(kTimeoutSeconds, *request, TaskTime::Real) == WaitResult::TimedOut) {
        request->Cancel();
        RequestWWWFaild();
        Log::Warn("通信がタイムアウトしました\n" + subbaseurl() + "に切り替えます。");
        co_return Outcome::TimedOut;
    }
    if (request->Ok()) co_return Outcome::Done;
    RequestWWWFaild();
    Log::Warn("エラーが発生しました。\n" + subbaseurl() + "に切り替えます。\n" + request->Error());
    co_return Outcome::Failed;
}

}  // namespace vn
