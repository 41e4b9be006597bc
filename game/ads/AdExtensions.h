#pragma once
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/CallSite.h"
#include "platform/core/Math.h"

namespace vn::AdExtension {

// The Japanese text encodings GetCode tells apart, with their code pages where they have one.
enum class TextCode {
    ASCII = 20127,
    UTF16LE = 1200,
    ISO2022JP = 50220,
    EUCJP = 51932,
    ShiftJIS = 932,
    UTF8 = 65001
};

// Shared operations of the ad layer.
class AdExtensions {
  public:
    template <class... Parts>
    static std::string StringBuild(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }

    // The caller's file name and line to the ad debug log: "File.cpp:value(42)".
    static void MethodCall(std::string_view value = {}, CallSite where = CallSite::Here());

    template <class E>
    requires std::is_enum_v<E>
    static bool HasFlag(E value, E flag) {
        using U = std::underlying_type_t<E>;
        return (static_cast<U>(value) & static_cast<U>(flag)) != 0;
    }
    static bool HasFlag(int value, int flag) { return (value & flag) != 0; }

    // "#RRGGBB" of the colour; alpha is left out.
    static std::string ColorToUInt(Color color);
    // 0xRRGGBB to a colour with alpha 1.
    static Color ColorCodeToColor(int code);
    static bool MultipleContains(std::string_view text, const std::vector<std::string>& parts);
    // Runs the action; anything it throws comes out as an AdException holding it. The finally
    // action, when given, runs in every case.
    static void ExceptionCheck(const std::function<void()>& action,
                               const std::function<void()>& finallyaction = {});
    // Words in title case, as the game's language rules have it for Latin letters: the first letter
    // up, the rest down; a word all in capitals (an acronym) stays as it is.
    static std::string ToTitleCase(std::string_view text);
    // The encoding of Japanese text, or none when it is no text or cannot be told.
    static std::optional<TextCode> GetCode(const std::vector<unsigned char>& bytes);
};

}  // namespace vn::AdExtension
