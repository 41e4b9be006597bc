#pragma once
// What every target shares: the input as text, and a log that keeps off the terminal (a reader's
// warning per input would drown the fuzzer's own figures).
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/core/Log.h"

namespace vn::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLog() {
    Log::SetStderr(false);
}

// The JSON readers' own way of parsing: no exceptions, a discarded value for bad text.
inline std::optional<nlohmann::json> ParseJson(std::string_view text) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

}  // namespace vn::fuzz
