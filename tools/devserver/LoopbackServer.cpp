#include "tools/devserver/LoopbackServer.h"

#include <sys/socket.h>

#include <cassert>
#include <chrono>
#include <random>
#include <utility>

#include "platform/core/Log.h"
#include "tools/devserver/CloseConnection.h"

namespace vn {

namespace {
constexpr int kWorkerThreads = 32;  // a connection holds a worker while kept alive

// httplib listens with a backlog of 5, so a burst of parallel requests would see its extra
// connections wait a second for a SYN retry. Linux lets a second listen() raise the backlog.
class BacklogServer : public httplib::Server {
  public:
    bool WidenBacklog() { return ::listen(svr_sock_, SOMAXCONN) == 0; }
};

// In the order sent: httplib's own parser sorts the pairs by name.
std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('&', at);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(at, end - at);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            pairs.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), true),
                               equals == std::string::npos
                                   ? std::string()
                                   : httplib::detail::decode_url(pair.substr(equals + 1), true));
        }
        at = end + 1;
    }
    return pairs;
}

// A repeated name keeps its first value.
std::map<std::string, std::string> FirstValues(
    const std::vector<std::pair<std::string, std::string>>& pairs) {
    return {pairs.begin(), pairs.end()};
}

std::string GarbageBytes() {
    std::mt19937 random(20240611u);  // the same garbage every time, so a failure reproduces
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(512, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

// Claims more than it sends and then hangs up, as a download cut off half-way would.
void Truncate(httplib::Response& response) {
    auto sent = std::make_shared<std::string>(std::move(response.body));
    const std::size_t declared = sent->size() + 64;
    sent->resize(sent->size() / 2);
    std::string type = response.get_header_value("Content-Type");
    response.headers.erase("Content-Type");
    response.body.clear();
    response.set_content_provider(declared, type.empty() ? "text/plain" : type,
                                  [sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      if (offset == 0 && !sent->empty()) {
                                          sink.write(sent->data(), sent->size());
                                      }
                                      return false;  // httplib closes the connection
                                  });
}
}  // namespace

LoopbackServer::LoopbackServer(LoopbackServerOptions options) : options_(options) {}

LoopbackServer::~LoopbackServer() {
    Stop();
}

bool LoopbackServer::Start() {
    if (server_) return true;
    auto server = std::make_unique<BacklogServer>();
    server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // httplib's default adds SO_REUSEPORT, which lets a second devserver share the port silently.
    server->set_socket_options([](socket_t socket) {
        int on = 1;
        if (setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
            Log::Warn("devserver: could not set SO_REUSEADDR");
        }
    });
    // An idle kept-alive connection holds up Stop() for this long at most.
    server->set_keep_alive_timeout(1);
    // Headers and body go out in separate writes; without this each answer waits out a delayed ACK.
    server->set_tcp_nodelay(true);
    auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    };
    server->Get(".*", dispatch);
    server->Post(".*", dispatch);
    server->Put(".*", dispatch);
    server->Delete(".*", dispatch);
    server->Patch(".*", dispatch);
    server->Options(".*", dispatch);
    if (options_.log_requests) {
        server->set_logger([](const httplib::Request& request, const httplib::Response& response) {
            Log::Info("devserver: " + request.method + " " + request.target + " -> " +
                      std::to_string(response.status));
        });
    }

    int port = options_.port;
    if (port == 0) {
        port = server->bind_to_any_port("127.0.0.1");
    } else if (!server->bind_to_port("127.0.0.1", port)) {
        port = -1;
    }
    if (port <= 0) {
        Log::Error("devserver: cannot listen on 127.0.0.1:" + std::to_string(options_.port));
        return false;
    }
    if (!server->WidenBacklog()) Log::Warn("devserver: could not widen the listen backlog");
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    listen_ended_ = false;
    thread_ = std::thread([this, raw = server.get()] {
        if (!raw->listen_after_bind()) Log::Error("devserver: the listening loop failed");
        listen_ended_ = true;
    });
    while (!server->is_running() && !listen_ended_) std::this_thread::yield();
    if (!server->is_running()) {
        thread_.join();
        return false;
    }
    server_ = std::move(server);
    port_ = port;
    return true;
}

void LoopbackServer::Stop() {
    if (!server_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_changed_.notify_all();
    server_->stop();
    thread_.join();  // the worker pool, and every handler with it, has finished by now
    server_.reset();
}

bool LoopbackServer::Route(const std::string& method, const std::string& pattern, Handler handler) {
    assert(handler && "a route needs a handler");
    std::regex compiled;
    try {
        compiled = std::regex(pattern);
    } catch (const std::regex_error& error) {
        Log::Error("devserver: route " + method + " '" + pattern + "' does not compile: " + error.what());
        return false;
    }
    std::lock_guard lock(mutex_);
    routes_.push_back({method, std::move(compiled), std::move(handler)});
    return true;
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void LoopbackServer::Dispatch(const httplib::Request& request, httplib::Response& response) {
    Record(request);
    const std::optional<Fault> fault = faults_.Find(request.path);
    if (fault) {
        switch (fault->kind) {
            case Fault::Kind::Down:
                // A true refusal happens before the path is known, so a per-path "down" hangs up instead.
                if (CloseConnection(request)) return;
                Log::Error("devserver: could not find the socket of " + request.path +
                           " to close; answering 503");
                response.status = 503;
                return;
            case Fault::Kind::Slow:
                if (WaitUnlessStopping(fault->seconds)) break;
                // Stopping: hang up like a server going away would.
                if (!CloseConnection(request)) response.status = 503;
                return;
            case Fault::Kind::Http500:
                response.status = 500;
                response.set_content("injected fault\n", "text/plain");
                return;
            case Fault::Kind::Garbage:
                response.status = 200;
                response.set_content(GarbageBytes(), "application/octet-stream");
                return;
            case Fault::Kind::Truncated:
                break;
        }
    }
    if (!Answer(request, response)) {
        response.status = 404;
        response.set_content("not found\n", "text/plain");
    }
    if (fault && fault->kind == Fault::Kind::Truncated) Truncate(response);
}

bool LoopbackServer::Answer(const httplib::Request& request, httplib::Response& response) {
    // HEAD is answered by the GET route; httplib drops the body.
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    httplib::Request routed = request;
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        for (const RouteEntry& route : routes_) {
            if (route.method == method && std::regex_match(routed.path, routed.matches, route.pattern)) {
                handler = route.handler;
                break;
            }
        }
    }
    if (!handler) return false;
    handler(routed, response);
    return true;
}

void LoopbackServer::Record(const httplib::Request& request) {
    RecordedRequest recorded{request.method, request.path, {}, {}, {}};
    if (auto mark = request.target.find('?'); mark != std::string::npos) {
        recorded.fields = ParseQuery(request.target.substr(mark + 1));
        recorded.query = FirstValues(recorded.fields);
    }
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        auto form = ParseQuery(request.body);
        recorded.form = FirstValues(form);
        recorded.fields.insert(recorded.fields.end(), form.begin(), form.end());
    }
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(recorded));
}

bool LoopbackServer::WaitUnlessStopping(double seconds) {
    std::unique_lock lock(mutex_);
    return !stop_changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                                   [this] { return stopping_; });
}

}  // namespace vn
