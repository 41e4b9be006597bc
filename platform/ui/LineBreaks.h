#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vn {

// How well a line may break before a character.
enum class LineBreak : std::uint8_t {
    None,       // never: a closing mark, a small kana or "ー" would start the line, or "「" end it
    Character,  // allowed, but it cuts a word: only when a word is wider than the whole line
    Word,       // between words of one phrase: only when the phrase is wider than the whole line
    Phrase,     // between phrases (after a particle or a punctuation mark, at a space)
};

// For each code point of one paragraph (one UTF-8 string each), how a line may break before it; the
// first is always None. ICU's strict line rules (kinsoku) say where a break is allowed at all; in
// Japanese, BudouX's phrase model picks the gaps between phrases, and a gap ICU's dictionary sees
// inside a word is never taken for one, so a word stays whole wherever the model errs.
std::vector<LineBreak> LineBreaks(const std::vector<std::string>& text);

}  // namespace vn
