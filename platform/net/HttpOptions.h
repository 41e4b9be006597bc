#pragma once
#include "platform/net/HttpFields.h"

namespace vn {

// Per-request settings. A time-out of 0 means none; the game always sets one.
struct HttpOptions {
    double timeout_seconds = 15;  // the whole exchange, redirects included
    HttpFields headers;           // sent as "name: value"
    double connect_timeout_seconds = 5;
    int max_redirects = 5;
};

}  // namespace vn
