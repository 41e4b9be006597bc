#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/HttpFields.h"
#include "platform/net/HttpOptions.h"
#include "platform/net/HttpRequest.h"

namespace vn {

// Non-blocking HTTP for the frame loop: requests are queued by Get/PostForm and advanced by Poll(),
// which the engine calls once per frame. No threads, no callbacks: a caller watches IsDone().
// One per engine, installed with SetCurrent().
class HttpClient {
  public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Requests still in flight end as "cancelled"; their shared_ptrs stay valid.
    ~HttpClient();

    static HttpClient* Current();
    static void SetCurrent(HttpClient* client);

    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {});
    // Sends the fields as application/x-www-form-urlencoded.
    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const HttpFields& fields,
                                          const HttpOptions& options = {});

    // Moves every transfer along without blocking and finishes those that ended.
    void Poll();
    std::size_t Pending() const;
    void CancelAll();

    // Blocking helpers for tests and tools: poll, waiting on the sockets in between, until the
    // request (or every request) is done or max_seconds of real time have passed. They return
    // whether that happened; a request that ran out of time is left in flight.
    bool RunUntilDone(const HttpRequest& request, double max_seconds);
    bool RunUntilIdle(double max_seconds);
    // With requests in flight, waits up to `max_seconds` of real time for socket activity. The headless
    // engine calls it each frame so its virtual clock cannot run far ahead of a real download.
    void WaitForActivity(double max_seconds);

  private:
    friend class HttpRequest;
    struct Impl;

    std::shared_ptr<HttpRequest> Start(std::shared_ptr<HttpRequest> request, const HttpOptions& options,
                                       const std::string* form_body);
    void Cancel(HttpRequest& request);
    template <class Done>
    bool RunUntil(Done done, double max_seconds);

    std::unique_ptr<Impl> impl_;
};

}  // namespace vn
