/*
 * Runs a GET to its end and sorts the outcome into answered or not. Callers await Get and ask
 * Answered before they judge the status, since an HTTP error status still counts as an answer.
 */
#include "game/ads/CatalogueRequest.h"

#include "game/ads/AdDebug.h"
#include "platform/net/HttpClient.h"

namespace vn {

TaskOf<std::shared_ptr<HttpRequest>> CatalogueRequest::Get(std::string url, HttpOptions options) {
    HttpClient* http = HttpClient::Current();
    if (!http) co_return std::make_shared<HttpRequest>("GET", std::move(url));
    // Replaces whatever time-out the caller put into the options.
    options.timeout_seconds = kTimeoutSeconds;
    std::shared_ptr<HttpRequest> request = http->Get(url, options);
    co_await *request;
    co_return request;
}

bool CatalogueRequest::Answered(const HttpRequest& request) {
    // A status with no transport error, or only the client's "HTTP <status>" note, is an answer.
    const bool answered = request.IsDone() && request.Status() != 0 &&
                          (request.Error().empty() || request.Error().rfind("HTTP ", 0) == 0);
    // The status is logged too, because 0 here means that no response came at all.
    if (!answered) {
        AdDebug::LogWarning(request.Url() + "\n" + std::to_string(request.Status()) + " :" +
                            (request.IsDone() ? request.Error() : std::string("no HTTP client")));
    }
    return answered;
}

}  // namespace vn
