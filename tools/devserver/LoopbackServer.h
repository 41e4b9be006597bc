#pragma once
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tools/devserver/Fault.h"
#include "tools/devserver/FaultTable.h"
#include "tools/devserver/RecordedRequest.h"

namespace vn {

struct LoopbackServerOptions {
    int port = 0;               // 0 picks a free port
    bool log_requests = false;  // one log line per request
};

// An HTTP server on 127.0.0.1 with routes, faults played per path and every request recorded: the
// engine's network tests talk to it directly, and the devserver builds the maker's servers on it.
// Handlers run on the server's own threads.
class LoopbackServer {
  public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit LoopbackServer(LoopbackServerOptions options = {});
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    virtual ~LoopbackServer();

    // Binds 127.0.0.1 and returns once the server accepts; false (and a log line) when it cannot bind.
    bool Start();
    void Stop();
    bool IsRunning() const { return server_ != nullptr; }
    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // `pattern` is a regular expression over the whole path; captures arrive in request.matches.
    // The first route that matches wins. Safe while running. False (and a log line) for a pattern that does
    // not compile.
    bool Route(const std::string& method, const std::string& pattern, Handler handler);

    void SetFault(const std::string& path_prefix, Fault fault) { faults_.Set(path_prefix, fault); }
    void ClearFaults() { faults_.Clear(); }

    // Every request received since the start (or ClearRequests), in arrival order.
    std::vector<RecordedRequest> Requests() const;
    void ClearRequests();

  private:
    struct RouteEntry {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    void Dispatch(const httplib::Request& request, httplib::Response& response);
    void Record(const httplib::Request& request);
    bool Answer(const httplib::Request& request, httplib::Response& response);
    // Waits unless Stop() comes first; returns false when it did.
    bool WaitUnlessStopping(double seconds);

    LoopbackServerOptions options_;
    FaultTable faults_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listen_ended_ = false;
    int port_ = 0;

    mutable std::mutex mutex_;  // guards what follows; handlers run on the server's threads
    std::vector<RouteEntry> routes_;
    std::vector<RecordedRequest> requests_;
    bool stopping_ = false;
    std::condition_variable stop_changed_;
};

}  // namespace vn
