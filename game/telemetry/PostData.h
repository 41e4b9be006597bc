#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace vn {

// One field of an action-log post. Only text and 32-bit integers are sent; a value of any other
// type is left out of the form.
class PostData {
  public:
    using ValueType = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;

    std::string key;
    ValueType value;

    PostData(std::string k, ValueType v) : key(std::move(k)), value(std::move(v)) {}
    PostData(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}

    const std::string& Key() const { return key; }
    const ValueType& Value() const { return value; }
};

}  // namespace vn
