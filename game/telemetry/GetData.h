#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "platform/net/Url.h"

namespace vn {

// One query pair of an action-log GET, its value kept as text.
class GetData {
  public:
    std::string key;
    std::string value;

    template <class V>
    GetData(std::string k, const V& v) : key(std::move(k)), value(TextOf(v)) {}

    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }
    // "&key=value", both percent-encoded so a value cannot add pairs or cut the address.
    std::string ToString() const { return "&" + UrlEncode(key) + "=" + UrlEncode(value); }

    void EditorSetKey(std::string k) { key = std::move(k); }
    template <class V>
    void EditorSetValue(const V& v) {
        value = TextOf(v);
    }

  private:
    template <class V>
    static std::string TextOf(const V& v) {
        if constexpr (std::is_same_v<V, bool>)
            return v ? "True" : "False";
        else if constexpr (std::is_arithmetic_v<V>)
            return std::to_string(v);
        else
            return std::string(v);
    }
};

}  // namespace vn
