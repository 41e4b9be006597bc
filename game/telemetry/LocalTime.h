#pragma once
#include <string>

namespace vn {

// The device's local time as text, for the identifier and the daily counter.
class LocalTime {
  public:
    // strftime's format ("%Y%m%d"); "" (logged) when the clock or the time zone cannot be read.
    static std::string Format(const char* format);
};

}  // namespace vn
