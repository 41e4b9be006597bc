/*
 * Keeps one service per API key in a process-wide registry, made on first request and never
 * removed, so the references handed out stay valid. The registry's single mutex guards the map,
 * the connect count and each service's connected_ flag.
 */
#include "platform/services/attribution/AttributionService.h"

#include <map>
#include <memory>

#include "platform/core/Log.h"

namespace vn {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<AttributionService>> by_key;
    int connects = 0;
};

Registry& Shared() {
    static Registry registry;
    return registry;
}

}  // namespace

AttributionService& AttributionService::SharedInstance(const std::string& api_key) {
    Registry& r = Shared();
    std::lock_guard lock(r.mutex);
    std::unique_ptr<AttributionService>& service = r.by_key[api_key];
    // The constructor is private, so make_unique could not call it; this member function can.
    if (!service) service.reset(new AttributionService(api_key));
    return *service;
}

void AttributionService::Connect() {
    Registry& r = Shared();
    std::lock_guard lock(r.mutex);
    // Counts repeated connects as well, and those with an empty key.
    ++r.connects;
    if (api_key_.empty()) Log::Warn("attribution: connect without an API key; nothing will be reported");
    connected_ = true;
    Log::Info("attribution: connected; install and start reports on");
}

int AttributionService::Connects() {
    Registry& r = Shared();
    std::lock_guard lock(r.mutex);
    return r.connects;
}

bool AttributionService::Connected() const {
    std::lock_guard lock(Shared().mutex);
    return connected_;
}

}  // namespace vn
