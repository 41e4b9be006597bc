/*
 * Shared static helpers for timing, fades, delayed actions, object copies, weighted choice and
 * text. The helpers mostly stand alone, but TimerStart and TimerStop share one start time, and
 * GetMyRange reads the table that MyRangeAttribute::Declare fills. The functions returning Task
 * suspend between steps, so they keep their own copies or references of what they need later. The
 * text helpers work on bytes, and GetCode guesses an encoding from byte patterns alone.
 */
#include "game/util/PublicMethod.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "game/util/MyExtention.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/formats/TextConverter.h"
#include "platform/physics/Collider.h"
#include "platform/task/EachFrameFor.h"
#include "platform/ui/Sprite.h"

namespace vn {
namespace {

// One value for all callers: a second TimerStart replaces the first, so timings cannot be nested.
double timer_started_at = 0;

std::string Where(const CallSite& where) {
    return std::string(where.file) + ":" + std::to_string(where.line);
}

// Puts a comma wherever the digits still to come are a multiple of three. For 1234567, n is 7, so
// commas go in before i = 1 and i = 4, giving "1,234,567".
std::string Grouped(std::uint64_t whole) {
    std::string digits = std::to_string(whole);
    std::string out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// "#,##0.0": one decimal, rounded half away from zero.
std::string OneDecimal(double value) {
    // Rounding to whole tenths before splitting lets a carry reach the integer part: 9.96 becomes
    // 100 tenths, then whole 10 and decimal 0, printed as "10.0".
    const double tenths = std::round(std::fabs(value) * 10);
    const auto whole = static_cast<std::uint64_t>(tenths / 10);
    const int decimal = int(tenths - double(whole) * 10);
    return std::string(value < 0 ? "-" : "") + Grouped(whole) + "." + std::to_string(decimal);
}

// Gets the length of a UTF-8 character from its lead byte. A stray continuation byte or an invalid
// lead counts as one.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

bool In(unsigned char b, unsigned lo, unsigned hi) {
    return b >= lo && b <= hi;
}

}  // namespace

void PublicMethod::TimerStart(CallSite where) {
    timer_started_at = Time::RealtimeSinceStartup();
    Log::Info(Where(where) + " PublicMethod:TimerStart");
}

void PublicMethod::TimerStop(CallSite where) {
    Log::Info(StringBuild(Where(where), " TimerStop--> :", Time::RealtimeSinceStartup() - timer_started_at));
}

Task PublicMethod::AlphaLerp(Sprite* sprite, float seconds, bool fade_in) {
    // Held as a Ref because the sprite may be destroyed while this task is suspended, which the
    // raw pointer could not show.
    Ref<Sprite> target = sprite;
    if (!target) co_return;
    target->Owner()->SetActive(true);
    const float from = fade_in ? 0.f : 1.f;
    const float to = fade_in ? 1.f : 0.f;
    // The captured locals live in the coroutine frame, so the references stay valid across the
    // wait. The callback returns false once the sprite is gone, and the target is used afterwards
    // only when ended is true.
    const bool ended = co_await EachFrameFor(seconds, [&](float t) {
        if (!target) return false;
        MyExtention::SetColor(target.Get(), Lerp(from, to, t));
        return true;
    });
    if (ended) target->Owner()->SetActive(false);
}

std::string PublicMethod::InitialsUpper(const std::string& text) {
    if (text.empty()) return text;
    // Cuts a whole UTF-8 character, so a multi-byte initial is not split.
    const std::string first = text.substr(0, Utf8Length(static_cast<unsigned char>(text[0])));
    std::string rest;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, first.size(), first) == 0) {
            i += first.size();
        } else {
            rest += text[i++];
        }
    }
    std::string upper = first;
    // Only a one-byte initial is changed; toupper works on single bytes, so longer characters pass
    // as they are.
    if (upper.size() == 1) upper[0] = char(std::toupper(static_cast<unsigned char>(upper[0])));
    return upper + rest;
}

// Percent-encodes each byte outside the unreserved URL characters, so a space becomes "%20" and
// the UTF-8 bytes E3 81 82 become "%E3%81%82". Reading the bytes as unsigned char keeps isalnum
// and the hex index in range above 0x7F.
std::string PublicMethod::MyEscapeURL(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// Switches the components and not the object, whose own active state stays as it was.
void PublicMethod::SetActive(GameObject* object, bool active) {
    if (!object) return;
    if (auto* widget = object->GetComponent<Widget>()) widget->SetEnabled(active);
    if (auto* collider = object->GetComponent<Collider>()) collider->SetEnabled(active);
}

// Runs one action per frame. The list is taken by value so that it outlives the caller's copy
// while the task is suspended. An empty action is skipped but still uses up its frame.
Task PublicMethod::PseudoTask(std::vector<std::function<void()>> actions) {
    for (auto& action : actions) {
        if (action) action();
        co_await NextFrame();
    }
}

Task PublicMethod::WaitMethod(float seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    if (action) action();
}

// Returns null without a scene manager. The copy takes the original's name with the first
// "(Clone)" cut out, whose length is the 7 below, so lookups by name can match it.
GameObject* PublicMethod::TemplateMake(const GameObject& original) {
    SceneManager* scenes = SceneManager::Current();
    if (!scenes) return nullptr;
    GameObject* copy = scenes->Instantiate(original);
    std::string name = copy->Name();
    if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    copy->SetName(name);
    return copy;
}

// Also resets the local rotation to zero, whatever the original had.
GameObject* PublicMethod::TemplateMake(const GameObject& original, Vec3 position) {
    GameObject* copy = TemplateMake(original);
    if (copy) {
        copy->transform.SetPosition(position);
        copy->transform.SetLocalEuler({});
    }
    return copy;
}

// Walks the weights, taking each one off r until one exceeds what is left. With weights 1, 3, 6
// and r = 4.5, r falls to 3.5, then 0.5, and index 2 is chosen. An empty list gives -1.
int PublicMethod::Choose(const std::vector<float>& weights) {
    if (weights.empty()) return -1;
    float total = 0;
    for (float w : weights) total += w;
    float r = Random::Value() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // The strict comparison passes over a zero weight even when r is 0.
        if (weights[i] > r) return int(i);
        r -= weights[i];
    }
    // Reached when no weight exceeded r, as with all weights zero or after float rounding.
    return int(weights.size()) - 1;
}

// Both the type and the property name must match the declared key exactly. The range is returned
// as a copy.
std::optional<MyRangeAttribute> PublicMethod::GetMyRange(std::type_index type, const std::string& property) {
    auto& table = MyRangeAttribute::Table();
    auto it = table.find({type, property});
    if (it == table.end()) return std::nullopt;
    return it->second;
}

std::string PublicMethod::ConvertEncoding(const std::string& text, const std::string& encoding) {
    // Only the ASCII bytes go through, as the ASCII encoder would pass them.
    std::string bytes = text;
    for (char& c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    std::string error;
    std::optional<std::string> converted = TextConverter::Convert(bytes, encoding, "UTF-8", &error);
    if (!converted) {
        Log::Warn("ConvertEncoding: " + error);
        return {};
    }
    return *converted;
}

// Tries the units from the largest down, so the first that fits wins: 12345 is divided by 1e4 and
// gives "1.2 万". Negative values reach no unit and are printed as grouped whole numbers, so -12345
// gives "-12,345".
std::string PublicMethod::UnitConvert(double value) {
    struct Unit {
        double base;
        const char* suffix;
    };
    // Between two ranges (and past the last) the nearest unit below is used.
    static constexpr Unit units[] = {{1e20, " 垓"}, {1e16, " 京"}, {1e12, " 兆"}, {1e8, " 億"}, {1e4, " 万"}};
    for (const Unit& u : units)
        if (value >= u.base) return OneDecimal(value / u.base) + u.suffix;
    const double rounded = std::round(std::fabs(value));
    // The sign depends on the rounded value too, so -0.4 prints "0" and not "-0".
    return std::string(value < 0 && rounded > 0 ? "-" : "") + Grouped(static_cast<std::uint64_t>(rounded));
}

// Narrows the encoding down in steps whose order matters: zero and control bytes first, then plain
// ASCII, then the escape sequences of ISO-2022-JP, and last a score for the three multi-byte
// encodings. Each step relies on the earlier ones having ruled out their cases.
TextEncoding PublicMethod::GetCode(const std::vector<unsigned char>& bytes) {
    const std::size_t len = bytes.size();
    if (len == 0) return TextEncoding::ASCII;

    // A zero byte that does not start a UTF-16 unit marks the bytes as not text, like 0x01-0x06: text
    // never holds one, so "AB\0" is not read as ASCII. The ad extension's detection says the same.
    bool binary = false;
    for (std::size_t i = 0; i < len; ++i) {
        const unsigned char b = bytes[i];
        if (b <= 0x06 || b == 0x7F || b == 0xFF) {
            binary = true;
            // A zero followed by a byte below 0x80 is taken as UTF-16 in either byte order: 00 41
            // matches, and so does 41 00 42 00 at its second byte.
            if (b == 0x00 && i + 1 < len && bytes[i + 1] < 0x80) return TextEncoding::UTF16;
        }
    }
    if (binary) return TextEncoding::None;

    // The escape byte 0x1B is below 0x80 but does not count as plain, so that ISO-2022-JP text
    // gets past this test.
    bool plain = true;
    for (unsigned char b : bytes)
        if (b == 0x1B || b >= 0x80) plain = false;
    if (plain) return TextEncoding::ASCII;

    for (std::size_t i = 0; i + 2 < len; ++i) {
        if (bytes[i] != 0x1B) continue;
        const unsigned char b2 = bytes[i + 1], b3 = bytes[i + 2];
        // ISO-2022-JP switches character sets with escape sequences such as ESC $ B and ESC ( J,
        // so finding one settles it.
        if ((b2 == 0x24 && (b3 == 0x40 || b3 == 0x42)) ||
            (b2 == 0x28 && (b3 == 0x42 || b3 == 0x49 || b3 == 0x4A)))
            return TextEncoding::ISO2022JP;
        if (i + 3 < len && b2 == 0x24 && b3 == 0x28 && bytes[i + 3] == 0x44) return TextEncoding::ISO2022JP;
        if (i + 5 < len && b2 == 0x26 && b3 == 0x40 && bytes[i + 3] == 0x1B && bytes[i + 4] == 0x24 &&
            bytes[i + 5] == 0x42)
            return TextEncoding::ISO2022JP;
    }

    // Each score counts the bytes that form valid multi-byte characters in that encoding. The
    // bytes E3 81 82 score 2 for Shift_JIS (E3 81), 0 for EUC-JP and 3 for UTF-8, so UTF-8 wins.
    int sjis = 0, euc = 0, utf8 = 0;
    for (std::size_t i = 0; i + 1 < len; ++i) {
        const unsigned char b1 = bytes[i], b2 = bytes[i + 1];
        if ((In(b1, 0x81, 0x9F) || In(b1, 0xE0, 0xFC)) && (In(b2, 0x40, 0x7E) || In(b2, 0x80, 0xFC))) {
            sjis += 2;
            ++i;
        }
    }
    for (std::size_t i = 0; i + 1 < len; ++i) {
        const unsigned char b1 = bytes[i], b2 = bytes[i + 1];
        if (In(b1, 0xA1, 0xFE) && In(b2, 0xA1, 0xFE)) {
            euc += 2;
            ++i;
        } else if (b1 == 0x8E && In(b2, 0xA1, 0xDF)) {
            euc += 2;
            ++i;
        } else if (i + 2 < len && b1 == 0x8F && In(b2, 0xA1, 0xFE) && In(bytes[i + 2], 0xA1, 0xFE)) {
            euc += 3;
            i += 2;
        }
    }
    for (std::size_t i = 0; i + 1 < len; ++i) {
        const unsigned char b1 = bytes[i], b2 = bytes[i + 1];
        if (In(b1, 0xC0, 0xDF) && In(b2, 0x80, 0xBF)) {
            utf8 += 2;
            ++i;
        } else if (i + 2 < len && In(b1, 0xE0, 0xEF) && In(b2, 0x80, 0xBF) && In(bytes[i + 2], 0x80, 0xBF)) {
            utf8 += 3;
            i += 2;
        }
    }
    // A winner must beat both others strictly. A tie, including all zeros, gives None.
    if (euc > sjis && euc > utf8) return TextEncoding::EUCJP;
    if (sjis > euc && sjis > utf8) return TextEncoding::ShiftJIS;
    if (utf8 > euc && utf8 > sjis) return TextEncoding::UTF8;
    return TextEncoding::None;
}

}  // namespace vn
