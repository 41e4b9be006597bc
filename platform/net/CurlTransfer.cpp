#include "platform/net/CurlTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

namespace vn {

namespace {
long Milliseconds(double seconds) {
    if (seconds <= 0) return 0;
    return std::max(1L, std::lround(seconds * 1000));
}
}  // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}

CurlTransfer::~CurlTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

std::string CurlTransfer::Setup(const HttpOptions& options, const std::string* form_body) {
    easy_ = curl_easy_init();
    if (!easy_) return "could not create a curl handle";

    for (const auto& [name, value] : options.headers) {
        // curl drops "Name:" with nothing after it; "Name;" is how it sends an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* grown = curl_slist_append(headers_, line.c_str());
        if (!grown) return "could not build the request headers";
        headers_ = grown;
    }

    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy_, option, value);
    };
    set(CURLOPT_URL, request_->Url().c_str());
    set(CURLOPT_NOSIGNAL, 1L);  // timeouts must not raise signals in the game process
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(options.max_redirects));
    set(CURLOPT_TIMEOUT_MS, Milliseconds(options.timeout_seconds));
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connect_timeout_seconds));
    set(CURLOPT_NOPROXY, "127.0.0.1,localhost");  // the devserver is never behind a proxy
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_USERAGENT, "varnelo");
    set(CURLOPT_ERRORBUFFER, error_);
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Write);
    set(CURLOPT_WRITEDATA, this);
    if (form_body) {
        form_body_ = *form_body;
        // A form of a few kilobytes must not wait for "100 Continue" from a server that never sends it.
        curl_slist* grown = curl_slist_append(headers_, "Expect:");
        if (!grown) return "could not build the request headers";
        headers_ = grown;
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form_body_.size()));
        set(CURLOPT_POSTFIELDS, form_body_.c_str());
    }
    if (headers_) set(CURLOPT_HTTPHEADER, headers_);
    if (code != CURLE_OK) return std::string("could not set up the request: ") + curl_easy_strerror(code);
    return {};
}

CurlTransfer::Outcome CurlTransfer::Result(CURLcode code) {
    Outcome outcome;
    long status = 0;
    if (curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK) {
        outcome.status = static_cast<int>(status);
    }
    if (code != CURLE_OK) {
        outcome.error = error_[0] ? std::string(error_) : std::string(curl_easy_strerror(code));
        // A connect that ran out of time ends as CURLE_OPERATION_TIMEDOUT, not as these.
        outcome.unreachable = code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY ||
                              code == CURLE_COULDNT_CONNECT;
        // "Couldn't connect to server" alone does not tell a refusal from an unreachable host.
        long os_error = 0;
        if (curl_easy_getinfo(easy_, CURLINFO_OS_ERRNO, &os_error) == CURLE_OK && os_error != 0) {
            outcome.error += " (" + std::string(std::strerror(static_cast<int>(os_error))) + ")";
        }
    } else if (outcome.status < 200 || outcome.status >= 300) {
        outcome.error = "HTTP " + std::to_string(outcome.status);
        outcome.body = std::move(body_);
    } else {
        outcome.body = std::move(body_);
    }
    return outcome;
}

std::size_t CurlTransfer::Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    try {
        transfer->body_.insert(transfer->body_.end(), data, data + bytes);
    } catch (const std::bad_alloc&) {
        return 0;  // curl ends the transfer with a write error
    }
    return bytes;
}

}  // namespace vn
