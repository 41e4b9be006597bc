#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace vn {

// One bound parameter or one result cell. SQLite's BLOBs come back as std::string bytes.
using DbValue = std::variant<std::nullptr_t, int, std::int64_t, double, std::string>;

// Conversions used to fill record members, agreeing with SQLite's CAST: numbers from text read the
// leading number ("12abc" is 12, "1.9" is 1, "abc" is 0), reals to integers truncate, reals as text print as
// the sqlite3 shell shows them ("1.0", "0.25", "1.0e+20"). Null is 0 or "".
std::int64_t DbValueToInt64(const DbValue& value);
double DbValueToDouble(const DbValue& value);
std::string DbValueToText(const DbValue& value);

}  // namespace vn
