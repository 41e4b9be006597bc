#pragma once
#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpOptions.h"
#include "platform/net/HttpRequest.h"

namespace vn {

// One curl easy handle and everything that must live as long as its transfer: the header list,
// the form body, the error buffer and the body received so far. Internal to HttpClient.
class CurlTransfer {
  public:
    explicit CurlTransfer(std::shared_ptr<HttpRequest> request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    // Creates the handle and sets every option. Returns the error text, empty on success.
    std::string Setup(const HttpOptions& options, const std::string* form_body);

    CURL* Easy() const { return easy_; }
    const std::shared_ptr<HttpRequest>& Request() const { return request_; }

    struct Outcome {
        int status = 0;
        std::string error;
        std::vector<std::uint8_t> body;
        bool unreachable = false;  // see HttpRequest::Unreachable
    };
    // Reads the result of a finished transfer; the body is dropped when the transfer failed.
    Outcome Result(CURLcode code);

  private:
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self);

    std::shared_ptr<HttpRequest> request_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string form_body_;
    char error_[CURL_ERROR_SIZE] = {};
    std::vector<std::uint8_t> body_;
};

}  // namespace vn
