#pragma once
#include <httplib.h>

namespace vn {

// Shuts down the socket `request` arrived on, so its client sees the connection close with no
// response. Returns false when the socket cannot be found.
bool CloseConnection(const httplib::Request& request);

}  // namespace vn
