/*
 * Runs HTTP transfers on one libcurl multi handle. Start() wraps a request in a CurlTransfer, adds
 * its easy handle to the multi and keeps it in Impl::transfers. Poll() drives the transfers,
 * matches curl's completion messages back to that list, then detaches and finishes each match.
 * Cancelling leaves by the same door, Detach() before Finish(). A request that cannot start comes
 * back already finished with an error, so callers have one kind of result to handle.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/Url.h"

namespace vn {

namespace {
// Borrowed, not owned: SetCurrent() does not delete the client it replaces.
HttpClient* g_current = nullptr;

// The outcome is kept for the life of the process, so after a failed first attempt later clients
// fail too, without a retry.
bool InitCurlOnce() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        ok = code == CURLE_OK;
        if (!ok) Log::Error(std::string("net: curl_global_init failed: ") + curl_easy_strerror(code));
    });
    return ok;
}

// Call after Finish(), which stores the error printed here.
void LogFailure(const HttpRequest& request) {
    Log::Warn("net: " + request.Method() + " " + request.Url() + " failed: " + request.Error());
}
}  // namespace

// Each entry in transfers has its easy handle attached to multi. A null multi means curl could not
// be set up, and then the list stays empty.
struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<CurlTransfer>> transfers;

    // Takes the transfer out of the multi handle; the easy handle is freed with the transfer.
    std::unique_ptr<CurlTransfer> Detach(std::size_t index) {
        std::unique_ptr<CurlTransfer> transfer = std::move(transfers[index]);
        // Later entries move down by one, so indices and iterators taken before this call are
        // stale.
        transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(index));
        // The local transfer still owns the easy handle here; libcurl wants it out of the multi
        // before it is freed.
        CURLMcode code = curl_multi_remove_handle(multi, transfer->Easy());
        if (code != CURLM_OK) {
            Log::Error("net: curl_multi_remove_handle failed for " + transfer->Request()->Url() + ": " +
                       curl_multi_strerror(code));
        }
        return transfer;
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    if (!InitCurlOnce()) return;
    impl_->multi = curl_multi_init();
    if (!impl_->multi) Log::Error("net: curl_multi_init failed; every request will fail");
}

HttpClient::~HttpClient() {
    if (!impl_->transfers.empty()) {
        Log::Info("net: client shut down with " + std::to_string(impl_->transfers.size()) +
                  " request(s) in flight");
    }
    // Handles must leave the multi before it is cleaned up. Finish() also clears each request's
    // client pointer, so a surviving request cannot call back into this object.
    CancelAll();
    if (impl_->multi) {
        CURLMcode code = curl_multi_cleanup(impl_->multi);
        if (code != CURLM_OK) {
            Log::Error(std::string("net: curl_multi_cleanup failed: ") + curl_multi_strerror(code));
        }
    }
    // A client installed in the meantime stays current.
    if (g_current == this) g_current = nullptr;
}

HttpClient* HttpClient::Current() {
    return g_current;
}
void HttpClient::SetCurrent(HttpClient* client) {
    g_current = client;
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, const HttpOptions& options) {
    return Start(std::make_shared<HttpRequest>("GET", url), options, nullptr);
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url, const HttpFields& fields,
                                                  const HttpOptions& options) {
    const std::string body = BuildQuery(fields);
    return Start(std::make_shared<HttpRequest>("POST", url), options, &body);
}

// Returns the request on every path, already done if it failed. form_body is null for a GET; for a
// POST it points at a local of PostForm(), so it is valid only until this call returns.
std::shared_ptr<HttpRequest> HttpClient::Start(std::shared_ptr<HttpRequest> request,
                                               const HttpOptions& options, const std::string* form_body) {
    auto fail = [&](std::string error) {
        request->Finish(0, std::move(error), {});
        LogFailure(*request);
        return request;
    };
    if (!impl_->multi) return fail("the HTTP client is unavailable");

    auto transfer = std::make_unique<CurlTransfer>(request);
    // Setup() reports failure as a non-empty string.
    if (std::string error = transfer->Setup(options, form_body); !error.empty()) return fail(error);
    CURLMcode code = curl_multi_add_handle(impl_->multi, transfer->Easy());
    if (code != CURLM_OK) {
        return fail(std::string("could not start the transfer: ") + curl_multi_strerror(code));
    }

    // Set once curl has accepted the handle; from here Cancel() has to go through the client to
    // stop the transfer.
    request->client_ = this;
    impl_->transfers.push_back(std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    if (!impl_->multi || impl_->transfers.empty()) return;
    int running = 0;
    CURLMcode code = curl_multi_perform(impl_->multi, &running);
    if (code != CURLM_OK) {
        // A broken multi handle moves nothing again; failing everything beats tasks waiting forever.
        const std::string error = std::string("curl_multi_perform failed: ") + curl_multi_strerror(code);
        while (!impl_->transfers.empty()) {
            // The detached transfer is destroyed at the end of this statement, so the shared_ptr
            // copy keeps the request alive for the two calls below.
            std::shared_ptr<HttpRequest> request = impl_->Detach(0)->Request();
            request->Finish(0, error, {});
            LogFailure(*request);
        }
        return;
    }
    int queued = 0;
    // One perform can complete several transfers, so messages are read until curl returns null.
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto& transfers = impl_->transfers;
        auto it = std::find_if(transfers.begin(), transfers.end(),
                               [&](const auto& t) { return t->Easy() == message->easy_handle; });
        if (it == transfers.end()) continue;
        const CURLcode result = message->data.result;  // the message dies with the handle's removal
        std::unique_ptr<CurlTransfer> transfer =
            impl_->Detach(static_cast<std::size_t>(it - transfers.begin()));
        CurlTransfer::Outcome outcome = transfer->Result(result);
        // The reference stays valid because transfer lives until the end of this pass.
        HttpRequest& request = *transfer->Request();
        request.Finish(outcome.status, std::move(outcome.error), std::move(outcome.body),
                       outcome.unreachable);
        // Ok() also rejects a status outside 200-299, so a 404 is logged just like a broken
        // connection.
        if (!request.Ok()) LogFailure(request);
    }
}

std::size_t HttpClient::Pending() const {
    return impl_->transfers.size();
}

void HttpClient::CancelAll() {
    while (!impl_->transfers.empty()) {
        // Taking the last entry means the erase shifts nothing.
        impl_->Detach(impl_->transfers.size() - 1)->Request()->Finish(0, "cancelled", {});
    }
}

void HttpClient::Cancel(HttpRequest& request) {
    auto& transfers = impl_->transfers;
    auto it = std::find_if(transfers.begin(), transfers.end(),
                           [&](const auto& t) { return t->Request().get() == &request; });
    // The returned transfer is dropped at once, along with its hold on the request, so the caller
    // needs its own shared_ptr for the Finish() below.
    if (it != transfers.end()) impl_->Detach(static_cast<std::size_t>(it - transfers.begin()));
    request.Finish(0, "cancelled", {});
}

// Polls before the first check and before looking at the clock, so even a budget of 0 gets one
// Poll() and can succeed.
template <class Done>
bool HttpClient::RunUntil(Done done, double max_seconds) {
    using Clock = std::chrono::steady_clock;
    // A negative budget counts as 0.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(std::max(0.0, max_seconds)));
    while (true) {
        Poll();
        if (done()) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The cast cuts to whole milliseconds, so 0.9 ms left already counts as expired. Without a
        // multi handle nothing can progress, so waiting is pointless.
        if (left.count() <= 0 || !impl_->multi) return false;
        // Wakes on socket activity or when curl's own timers are due, whichever comes first.
        const int wait_ms = static_cast<int>(std::min<long long>(left.count(), 100));
        CURLMcode code = curl_multi_poll(impl_->multi, nullptr, 0, wait_ms, nullptr);
        if (code != CURLM_OK) {
            Log::Error(std::string("net: curl_multi_poll failed: ") + curl_multi_strerror(code));
            return false;
        }
    }
}

bool HttpClient::RunUntilDone(const HttpRequest& request, double max_seconds) {
    return RunUntil([&] { return request.IsDone(); }, max_seconds);
}

// Only waits: finished transfers show up as done at the next Poll(). With nothing in flight it
// returns at once.
void HttpClient::WaitForActivity(double max_seconds) {
    if (!impl_->multi || impl_->transfers.empty()) return;
    const int wait_ms = static_cast<int>(std::max(0.0, max_seconds) * 1000);
    CURLMcode code = curl_multi_poll(impl_->multi, nullptr, 0, wait_ms, nullptr);
    if (code != CURLM_OK)
        Log::Error(std::string("net: curl_multi_poll failed: ") + curl_multi_strerror(code));
}

// Failed and cancelled requests leave the list too, so true means that nothing is in flight, not
// that everything succeeded.
bool HttpClient::RunUntilIdle(double max_seconds) {
    return RunUntil([&] { return impl_->transfers.empty(); }, max_seconds);
}

}  // namespace vn
