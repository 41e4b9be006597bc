#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vn {

// Converts text between character encodings by name ("UTF-8", "UTF-16BE", "SHIFT_JIS", "EUC-JP",
// "ISO-2022-JP", ...), over iconv.
class TextConverter {
  public:
    // The converted bytes; none, with the reason in `error` when given, for an encoding iconv does
    // not know or bytes that are not valid in `from` (or have no form in `to`).
    static std::optional<std::string> Convert(std::string_view bytes, const std::string& from,
                                              const std::string& to, std::string* error = nullptr);
};

}  // namespace vn
