/*
 * Serves one XML settings text from memory over GET, under any path prefix. The route's handler
 * and the object share a State, whose mutex guards the text, so a Set takes effect from the next
 * request that gets the lock.
 */
#include "tools/devserver/SettingsDocument.h"

#include <mutex>

namespace vn {

struct SettingsDocument::State {
    std::mutex mutex;
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<settings>\n"
        "  <adenable>1</adenable>\n"
        "  <actadrate>30</actadrate>\n"
        "  <worldisad>0</worldisad>\n"
        "  <game>\n"
        "    <hintrate>1</hintrate>\n"
        "  </game>\n"
        "</settings>\n";
};

SettingsDocument::SettingsDocument(DevServer& server) : state_(std::make_shared<State>()) {
    // The handler holds the state, so it stays valid if this object goes before the server stops.
    auto state = state_;
    server.Route("GET", "(/.*)?/varnelo/init_and\\.php",
                 [state](const httplib::Request&, httplib::Response& response) {
                     std::lock_guard lock(state->mutex);
                     // The text goes into the response while the lock is held, so a concurrent Set
                     // cannot replace the string halfway through.
                     response.set_content(state->xml, "application/xml");
                 });
}

void SettingsDocument::Set(std::string xml) {
    std::lock_guard lock(state_->mutex);
    state_->xml = std::move(xml);
}

}  // namespace vn
