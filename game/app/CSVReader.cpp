/*
 * Turns CSV text into rows of fields in two steps: the text is split into code points, then a
 * single pass over them switches between an inside-quotes and an outside-quotes state. Finished
 * fields move into the current row and finished rows into the result. The last character has a
 * branch of its own, because no separator needs to follow it. All state is local to the call, so
 * nothing carries over from one text to the next.
 */
#include "game/app/CSVReader.h"

#include <cstdint>

namespace vn {

namespace {

struct Char {
    std::string_view bytes;  // one code point (or one stray byte of broken UTF-8)
    std::uint32_t code;
};

// The entries are views into text, so its buffer must outlive them. A broken sequence is not
// rejected: its lead byte becomes a one-byte entry and decoding resumes at the next byte, so
// joining the entries gives back the input.
std::vector<Char> Decode(std::string_view text) {
    std::vector<Char> chars;
    chars.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        if (i + length > text.size()) length = 1;
        // The shifted mask strips the length marker from the lead byte. For E3 80 80 the mask is
        // 0x0F and the lead gives 3; two six-bit shifts then make 0x3000, a space that IsWhite
        // knows.
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) {
                length = 1;
                code = lead;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        chars.push_back({text.substr(i, length), code});
        i += length;
    }
    return chars;
}

// The white space of regular expressions: ASCII blanks and breaks, NEL and the Unicode spaces.
bool IsWhite(std::uint32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsAllWhite(std::string_view text) {
    for (const Char& c : Decode(text))
        if (!IsWhite(c.code)) return false;
    return true;
}

}  // namespace

std::vector<std::vector<std::string>> CSVReader::ParseCSV(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    ParsingMode mode = ParsingMode::OutQuote;
    // Stays false through the first row, so white space that opens the text is kept as data.
    bool row_start = false;

    auto end_field = [&] {
        row.push_back(std::move(field));
        // A moved-from string has an unspecified value, so it is cleared before the next field is
        // built in it.
        field.clear();
    };
    auto end_row = [&] {
        end_field();
        rows.push_back(std::move(row));
        row.clear();
        row_start = true;
    };

    const std::vector<Char> chars = Decode(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::uint32_t c = chars[i].code;
        const std::uint32_t n = i + 1 < chars.size() ? chars[i + 1].code : 0;
        // Runs before the line break checks, which is how blank lines disappear. An opening quote
        // resets row_start, so white space inside quotes is kept.
        if (row_start && IsWhite(c)) continue;

        if (i + 1 == chars.size()) {
            if (mode == ParsingMode::OutQuote) {
                // A comma at the very end still opens one more field: "a," gives "a" and an empty
                // string.
                if (c == ',') {
                    end_field();
                    row.emplace_back();
                } else if (c == '\r' || c == '\n') {
                    end_field();
                } else {
                    field += chars[i].bytes;
                    end_field();
                }
            } else {
                if (c != '"') field += chars[i].bytes;
                end_field();
            }
            // A last row that is nothing but white space is no row.
            if (!(row.size() == 1 && IsAllWhite(row[0]))) rows.push_back(std::move(row));
            return rows;
        }

        row_start = false;
        if (mode == ParsingMode::InQuote) {
            // Needs the lookahead: the pair adds one quote and skips the second, which would
            // otherwise close the field.
            if (c == '"' && n == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                mode = ParsingMode::OutQuote;
            } else {
                field += chars[i].bytes;
            }
            continue;
        }
        if (c == '"') {
            mode = ParsingMode::InQuote;
        } else if (c == ',') {
            end_field();
        } else if (c == '\r' && n == '\n') {
            // The pair is one break. When it ends the text, the loop finishes with nothing pending
            // and no extra row is added.
            end_row();
            ++i;
        } else if (c == '\r' || c == '\n') {
            end_row();
        } else {
            field += chars[i].bytes;
        }
    }
    // Only an unterminated quote whose doubled quote is the last character gets here: keep what it held.
    if (!field.empty() || !row.empty()) {
        end_field();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace vn
