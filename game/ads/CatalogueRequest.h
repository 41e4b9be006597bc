#pragma once
#include <memory>
#include <string>

#include "platform/net/HttpOptions.h"
#include "platform/net/HttpRequest.h"
#include "platform/task/Task.h"

namespace vn {

// The GET the catalogue loaders share: one time-out for the list, the version and each file, and
// one way of telling a network failure from an answer.
class CatalogueRequest {
  public:
    static constexpr double kTimeoutSeconds = 10;

    // The finished request; without an HTTP client, one that never ran (Answered says so).
    static TaskOf<std::shared_ptr<HttpRequest>> Get(std::string url, HttpOptions options = {});
    // Whether a response arrived, whatever its status; a network failure is logged here.
    static bool Answered(const HttpRequest& request);
};

}  // namespace vn
