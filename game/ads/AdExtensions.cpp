/*
 * Helpers for the ad layer: a call trace for the ad log, colour and hex conversion, text matching
 * and title case, an exception wrapper, and a guess at the encoding of Japanese bytes. They keep
 * no state, so they can be called in any order. The encoding guess is the one with stages: GetCode
 * sorts out binary data and plain ASCII first, then looks for a JIS escape, and only then compares
 * the three scores.
 */
#include "game/ads/AdExtensions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "game/ads/AdDebug.h"
#include "game/ads/AdException.h"

namespace vn::AdExtension {

namespace {

bool In(unsigned char b, unsigned char low, unsigned char high) {
    return b >= low && b <= high;
}

// Floors instead of rounding, so 0.5 gives 127 (7F). The clamp holds components outside 0 to 1 to
// two hex digits.
int Component255(float c) {
    return std::clamp(int(std::floor(c * 255)), 0, 255);
}

// Adds up the bytes that form two-byte pairs. A byte that starts no pair is stepped over alone and
// scores nothing. 82 A0 scores 2 here and 0 in the other two.
int ShiftJisScore(const std::vector<unsigned char>& b) {
    int score = 0;
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if ((In(b[i], 0x81, 0x9F) || In(b[i], 0xE0, 0xFC)) &&
            (In(b[i + 1], 0x40, 0x7E) || In(b[i + 1], 0x80, 0xFC))) {
            score += 2;
            ++i;
        }
    return score;
}

int EucScore(const std::vector<unsigned char>& b) {
    int score = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i + 1 < b.size() && In(b[i], 0xA1, 0xFE) && In(b[i + 1], 0xA1, 0xFE)) {
            score += 2;
            ++i;
        } else if (i + 1 < b.size() && b[i] == 0x8E && In(b[i + 1], 0xA1, 0xDF)) {
            score += 2;
            ++i;
        } else if (i + 2 < b.size() && b[i] == 0x8F && In(b[i + 1], 0xA1, 0xFE) && In(b[i + 2], 0xA1, 0xFE)) {
            score += 3;
            i += 2;
        }
    }
    return score;
}

// E3 81 82 scores 3 here but only 2 as Shift JIS, which pairs the first two bytes, and 0 as EUC,
// so UTF-8 wins.
int Utf8Score(const std::vector<unsigned char>& b) {
    int score = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i + 1 < b.size() && In(b[i], 0xC0, 0xDF) && In(b[i + 1], 0x80, 0xBF)) {
            score += 2;
            ++i;
        } else if (i + 2 < b.size() && In(b[i], 0xE0, 0xEF) && In(b[i + 1], 0x80, 0xBF) &&
                   In(b[i + 2], 0x80, 0xBF)) {
            score += 3;
            i += 2;
        }
    }
    return score;
}

// The index must be inside the array and hold the ESC byte, as the caller checks. The count of
// bytes after it guards each test against reading past the end.
bool IsJisEscape(const std::vector<unsigned char>& b, std::size_t i) {
    const std::size_t after = b.size() - i - 1;
    if (after >= 2) {
        const unsigned char p = b[i + 1], q = b[i + 2];
        if ((p == 0x24 && (q == 0x40 || q == 0x42)) || (p == 0x28 && (q == 0x42 || q == 0x49 || q == 0x4A)))
            return true;
    }
    if (after >= 3 && b[i + 1] == 0x24 && b[i + 2] == 0x28 && b[i + 3] == 0x44) return true;
    return after >= 5 && b[i + 1] == 0x26 && b[i + 2] == 0x40 && b[i + 3] == 0x1B && b[i + 4] == 0x24 &&
           b[i + 5] == 0x42;
}

}  // namespace

void AdExtensions::MethodCall(std::string_view value, CallSite where) {
    AdDebug::Log(
        StringBuild(std::filesystem::path(where.file).filename().string(), ":", value, "(", where.line, ")"));
}

std::string AdExtensions::ColorToUInt(Color color) {
    // Exactly enough for the hash sign, six digits and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", Component255(color.r), Component255(color.g),
                  Component255(color.b));
    return text;
}

Color AdExtensions::ColorCodeToColor(int code) {
    return {float((code >> 16) & 0xFF) / 255.f, float((code >> 8) & 0xFF) / 255.f, float(code & 0xFF) / 255.f,
            1};
}

bool AdExtensions::MultipleContains(std::string_view text, const std::vector<std::string>& parts) {
    for (const std::string& part : parts)
        if (text.find(part) != std::string_view::npos) return true;
    return false;
}

void AdExtensions::ExceptionCheck(const std::function<void()>& action,
                                  const std::function<void()>& finallyaction) {
    try {
        action();
    } catch (...) {
        std::exception_ptr raised = std::current_exception();
        // Runs before the throw, because nothing after the throw is reached. The original error is
        // already held in raised.
        if (finallyaction) finallyaction();
        throw AdException("Ad Exception", raised);
    }
    if (finallyaction) finallyaction();
}

std::string AdExtensions::ToTitleCase(std::string_view text) {
    std::string out(text);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!std::isalpha(static_cast<unsigned char>(out[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool all_upper = true;
        // Finds the end of the word and whether it is all capitals before changing anything:
        // "hELLO NASA" becomes "Hello NASA".
        while (end < out.size() && std::isalpha(static_cast<unsigned char>(out[end]))) {
            all_upper = all_upper && std::isupper(static_cast<unsigned char>(out[end]));
            ++end;
        }
        if (!all_upper) {
            out[i] = char(std::toupper(static_cast<unsigned char>(out[i])));
            for (std::size_t k = i + 1; k < end; ++k)
                out[k] = char(std::tolower(static_cast<unsigned char>(out[k])));
        }
        i = end;
    }
    return out;
}

std::optional<TextCode> AdExtensions::GetCode(const std::vector<unsigned char>& b) {
    if (b.empty()) return TextCode::ASCII;
    bool binary = false;
    bool escape = false;
    bool ascii = true;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const unsigned char c = b[i];
        // These bytes mark the data as binary, but a zero followed by a byte below 0x80 settles on
        // UTF-16LE at once: 41 00 42 00 returns at index 1.
        if (c <= 0x06 || c == 0x7F || c == 0xFF) {
            binary = true;
            if (c == 0x00 && i + 1 < b.size() && b[i + 1] < 0x80) return TextCode::UTF16LE;
        }
        escape = escape || c == 0x1B;
        ascii = ascii && c < 0x80;
    }
    if (binary) return std::nullopt;
    if (!escape && ascii) return TextCode::ASCII;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i] == 0x1B && IsJisEscape(b, i)) return TextCode::ISO2022JP;
    const int sjis = ShiftJisScore(b), euc = EucScore(b), utf8 = Utf8Score(b);
    if (euc > sjis && euc > utf8) return TextCode::EUCJP;
    if (sjis > euc && sjis > utf8) return TextCode::ShiftJIS;
    if (utf8 > euc && utf8 > sjis) return TextCode::UTF8;
    // No score is strictly highest. A tie gives no answer, and so does 7-bit data whose ESC starts
    // no known sequence, since all three scores are then 0.
    return std::nullopt;
}

}  // namespace vn::AdExtension
