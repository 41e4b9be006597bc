#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "tools/devserver/Fault.h"

namespace vn {

// Faults by path prefix, matched on whole segments ("/api" covers "/api" and "/api/x", not "/apix");
// the longest matching prefix wins. Safe to use from the server's worker threads.
class FaultTable {
  public:
    void Set(const std::string& path_prefix, Fault fault);
    void Clear();
    std::optional<Fault> Find(std::string_view path) const;

  private:
    mutable std::mutex mutex_;
    std::map<std::string, Fault> faults_;
};

}  // namespace vn
