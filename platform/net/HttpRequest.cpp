/*
 * Ends a request once, through the client that carries its transfer or directly when there is
 * none.
 */
#include "platform/net/HttpRequest.h"

#include <utility>

#include "platform/net/HttpClient.h"

namespace vn {

HttpRequest::HttpRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::Cancel() {
    if (done_) return;
    if (client_) {
        client_->Cancel(*this);
    } else {
        Finish(0, "cancelled", {});
    }
}

void HttpRequest::Finish(int status, std::string error, std::vector<std::uint8_t> body, bool unreachable) {
    done_ = true;
    // A finished request may outlive its client.
    client_ = nullptr;
    status_ = status;
    unreachable_ = unreachable;
    error_ = std::move(error);
    // Copy the text first: the move below gives the buffer away.
    text_.assign(body.begin(), body.end());
    bytes_ = std::move(body);
}

}  // namespace vn
