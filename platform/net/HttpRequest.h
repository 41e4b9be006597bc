#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vn {

class HttpClient;

// One HTTP exchange. The client fills it in when the transfer ends; whoever holds the shared_ptr
// (usually a task doing `co_await *request`) reads the outcome once IsDone(). It stays readable
// after the client has let go of it, or has been destroyed.
class HttpRequest {
  public:
    HttpRequest(std::string method, std::string url);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool IsDone() const { return done_; }
    // The HTTP status of the last response, 0 when none arrived.
    int Status() const { return status_; }
    // Done, no transport error, and a 2xx status.
    bool Ok() const { return done_ && error_.empty() && status_ >= 200 && status_ < 300; }
    // curl's description of a transport failure, "HTTP <status>" for a non-2xx answer, "cancelled".
    const std::string& Error() const { return error_; }
    // The transfer failed before reaching any server: no such host, connection refused, no route.
    // Asking again at once is not likely to fare better; a time-out or an error answer may.
    bool Unreachable() const { return unreachable_; }
    // The body; empty after a transport failure, so a half-received body is never parsed.
    const std::string& Text() const { return text_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }

    // Stops the transfer; the request ends at once with the error "cancelled". No effect once done.
    void Cancel();

  private:
    friend class HttpClient;
    void Finish(int status, std::string error, std::vector<std::uint8_t> body, bool unreachable = false);

    std::string method_;
    std::string url_;
    HttpClient* client_ = nullptr;  // set while in flight, so Cancel() can reach the transfer
    bool done_ = false;
    int status_ = 0;
    bool unreachable_ = false;
    std::string error_;
    std::string text_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace vn
