/*
 * Builds log and member-check requests, waits for them with a shared watcher and reports how they
 * ended. Log requests need the stored identifier, start with the same common fields and end in
 * Finish, which calls one of the two static actions. The member check has its own "hash" setting
 * and only logs its outcome. The actions and IsTimeout are static, so overlapping requests share
 * them.
 */
#include "game/telemetry/DataTransmission.h"

#include <variant>

#include "game/telemetry/InstallCheck.h"
#include "game/telemetry/ServerExamination.h"
#include "game/util/Constans.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/store/SettingsStore.h"
#include "platform/task/WaitAtMost.h"

namespace vn {
namespace {

constexpr const char* kNoHash = "000000000000";

// The stored identifier; none means nothing may be sent.
std::optional<std::string> StoredIdentifier() {
    SettingsStore* store = SettingsStore::Current();
    // Only the key's presence counts: an empty stored value is still returned and sent.
    if (!store || !store->HasKey(InstallCheck::kCookieKey)) return std::nullopt;
    return store->GetString(InstallCheck::kCookieKey);
}

// The fields that open both the POST form and the GET query, in this order. An empty application
// number is logged but does not stop the request.
HttpFields CommonFields(const std::string& hash) {
    if (std::string(Constans::and_aid).empty()) Log::Warn("aid None!!!");
    return {{"hash", hash}, {"os", Constans::OS}, {"aid", Constans::and_aid}};
}

HttpOptions RequestOptions() {
    HttpOptions options;
    // The watcher decides; this only ends a transfer that would hang on after it.
    options.timeout_seconds = DataTransmission::kTimeoutSeconds + 1;
    return options;
}

// Calling an empty std::function throws, so an action nobody has set is skipped.
void Call(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

std::string DataTransmission::LogUrl() {
    // The result is dropped; the call is made for its effect before BaseURL is read.
    ServerExamination::Instance();
    std::string base = ServerExamination::BaseURL;
    while (base.ends_with('/')) base.pop_back();
    // Only a segment after the host goes: the host itself may well contain the app's name.
    const std::size_t host = base.find("://");
    // With "https" the "://" sits at index 5, so the search starts at 8, past the scheme's own
    // slashes. A path "/a/b" is then cut to "/a" and "/a" to nothing, while a bare host finds no
    // slash and stays whole.
    const std::size_t path = base.find('/', host == std::string::npos ? 0 : host + 3);
    if (path != std::string::npos) base.erase(base.rfind('/'));
    return base + "/" + Constans::RegistryURL;
}

Task DataTransmission::LogToServer(std::vector<PostData> postdata) {
    co_await IPostRequest(LogUrl(), std::move(postdata));
}

// The parameters are taken by value because the coroutine can suspend, and references to a
// caller's temporaries could dangle by then.
Task DataTransmission::IPostRequest(std::string url, std::vector<PostData> postdata) {
    const std::optional<std::string> hash = StoredIdentifier();
    // Ends without calling either action, unlike a missing HTTP client, which calls ErrAction.
    if (!hash) co_return;
    HttpFields form = CommonFields(*hash);
    for (const PostData& pair : postdata) {
        // Text goes out as it is and a 32-bit integer as decimal digits, 12 as "12"; a value of
        // another type would add no field.
        if (const auto* text = std::get_if<std::string>(&pair.Value()))
            form.emplace_back(pair.Key(), *text);
        else if (const auto* number = std::get_if<std::int32_t>(&pair.Value()))
            form.emplace_back(pair.Key(), std::to_string(*number));
    }
    HttpClient* http = HttpClient::Current();
    if (!http) {
        Log::Warn("DataTransmission-->IPostRequest Warning!!!\nno HTTP client");
        Call(ErrAction);
        co_return;
    }
    co_await Finish(http->PostForm(url, form, RequestOptions()), "IPostRequest");
}

Task DataTransmission::IGetRequest(std::string url, std::vector<GetData> getdata) {
    const std::optional<std::string> hash = StoredIdentifier();
    if (!hash) co_return;
    std::string address = url;
    const HttpFields common = CommonFields(*hash);
    // The first common field brings the "?", so `url` must come without a query of its own. The
    // pairs added afterwards bring their own "&" and rely on these fields standing before them.
    for (std::size_t i = 0; i < common.size(); ++i)
        address += (i == 0 ? "?" : "&") + UrlEncode(common[i].first) + "=" + UrlEncode(common[i].second);
    for (const GetData& pair : getdata) address += pair.ToString();
    Log::Info("DataTransmission-->IGetRequest：" + address);
    HttpClient* http = HttpClient::Current();
    if (!http) {
        Log::Warn("DataTransmission-->IGetRequest Warning!!!\nno HTTP client");
        Call(ErrAction);
        co_return;
    }
    co_await Finish(http->Get(address, RequestOptions()), "IGetRequest");
}

TaskOf<bool> DataTransmission::ResponceCheckForTimeOutWWW(std::shared_ptr<HttpRequest> request,
                                                          double timeout) {
    // Cleared for each new wait, so the flag tells of the latest one only; with overlapping
    // requests, go by the returned value.
    IsTimeout = false;
    const WaitResult result = co_await WaitAtMost(timeout, *request, TaskTime::Real);
    // Done means finished, not successful: callers still have to test Ok().
    if (result == WaitResult::Done) co_return true;
    IsTimeout = true;
    request->Cancel();
    co_return false;
}

// The actions are looked up when the request ends, not when it is sent, so replacing one in the
// meantime redirects the outcome of requests under way.
Task DataTransmission::Finish(std::shared_ptr<HttpRequest> request, std::string name) {
    const std::string warning = "DataTransmission-->" + name + " Warning!!!\n";
    // An unanswered log counts as a failed one: whoever waits on the outcome hears of it.
    if (!co_await ResponceCheckForTimeOutWWW(request, kTimeoutSeconds)) {
        Log::Warn(warning + "no answer within " + std::to_string(int(kTimeoutSeconds)) + " s from " +
                  request->Url());
        Call(ErrAction);
        co_return;
    }
    Log::Info("www.text-------->" + request->Text());
    if (request->Ok()) {
        Call(SuccessAction);
    } else {
        Call(ErrAction);
        Log::Warn(warning + request->Error());
    }
}

void DataTransmission::Start() {
    // This flag only starts the task; MemberCheck still sends nothing unless `transmission` is set
    // as well.
    if (auto_start) StartTask(DataCreate(), "DataTransmission.DataCreate");
}

Task DataTransmission::DataCreate() {
    SettingsStore* store = SettingsStore::Current();
    // Read from "hash", not from the log identifier's key, so the member check can run before that
    // identifier exists; with nothing stored it sends the twelve zeros.
    const std::string hash = store ? store->GetString("hash", kNoHash) : kNoHash;
    const std::string text = "myHash=" + hash + "&os=" + Constans::OS + "&version=" + Constans::バージョン;
    Log::Info(text);
    HttpFields form;
    // The joined text is the value of the single field "d", so its "&" and "=" belong to that
    // value and do not separate form fields.
    form.emplace_back("d", text);
    co_await MemberCheck(std::move(form));
}

Task DataTransmission::DataCreateToFrom() {
    SettingsStore* store = SettingsStore::Current();
    HttpFields form;
    form.emplace_back("myHash", store ? store->GetString("hash", kNoHash) : std::string(kNoHash));
    form.emplace_back("os", Constans::OS);
    co_await MemberCheck(std::move(form));
}

// Common end of both member-check forms. It leaves SuccessAction and ErrAction alone, but its wait
// does change the shared IsTimeout.
Task DataTransmission::MemberCheck(HttpFields form) {
    if (!transmission) co_return;
    Log::Info(member_check_url);
    Log::Info("DataTransmission::Transmission");
    HttpClient* http = HttpClient::Current();
    if (!http) {
        Log::Warn("エラー : no HTTP client");
        co_return;
    }
    auto request = http->PostForm(member_check_url, form, RequestOptions());
    if (!co_await ResponceCheckForTimeOutWWW(request, kTimeoutSeconds)) {
        Log::Warn("エラー : no answer within " + std::to_string(int(kTimeoutSeconds)) + " s from " +
                  member_check_url);
    } else if (request->Ok()) {
        Log::Info("成功 : " + request->Text());
    } else {
        Log::Warn("エラー : " + request->Error());
    }
}

}  // namespace vn
