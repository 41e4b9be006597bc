/*
 * Ranks the gaps of a paragraph by combining three opinions. The ICU line rules veto gaps first;
 * for those left, the phrase model and the ICU word rules together choose the rank. The ICU
 * iterators are shared between calls and given the new text each time.
 */
#include "platform/ui/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/ui/PhraseModel.h"

namespace vn {

namespace {

// Null on failure is a normal result for the caller, which then skips that iterator's test and
// lets the other rules decide.
std::unique_ptr<icu::BreakIterator> MakeIterator(bool line) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        line ? icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status)
             : icu::BreakIterator::createWordInstance(icu::Locale("ja"), status));
    if (U_FAILURE(status)) {
        Log::Error(std::string("ui: no ICU ") + (line ? "line" : "word") + " breaks (" + u_errorName(status) +
                   "); labels break lines anywhere");
        return nullptr;
    }
    return it;
}

// Japanese script and its punctuation: ideographs, kana, full-width forms.
bool IsJapanese(const std::string& utf8) {
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
    if (s.isEmpty()) return false;
    // Reads a whole surrogate pair, so ideographs above 0xFFFF reach the last range.
    const UChar32 c = s.char32At(0);
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

std::vector<LineBreak> LineBreaks(const std::vector<std::string>& text) {
    std::vector<LineBreak> out(text.size(), LineBreak::None);
    if (text.size() < 2) return out;
    // Made once: building an ICU iterator loads its rules. Labels lay out on the main thread only.
    static const std::unique_ptr<icu::BreakIterator> line_rules = MakeIterator(true);
    static const std::unique_ptr<icu::BreakIterator> word_rules = MakeIterator(false);

    icu::UnicodeString joined;
    std::vector<int32_t> starts;  // UTF-16 offset of each code point
    starts.reserve(text.size());
    for (const std::string& c : text) {
        // ICU counts UTF-16 units, not code points. With an emoji between "a" and "b" the starts
        // are 0, 1 and 3, as the emoji takes two units.
        starts.push_back(joined.length());
        joined += icu::UnicodeString::fromUTF8(c);
    }
    if (line_rules) line_rules->setText(joined);
    if (word_rules) word_rules->setText(joined);
    const std::vector<bool> phrase = PhraseModel::Japanese().PhraseStarts(text);
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (line_rules && !line_rules->isBoundary(starts[i])) continue;
        const bool japanese = IsJapanese(text[i - 1]) || IsJapanese(text[i]);
        const bool whole_words = !word_rules || word_rules->isBoundary(starts[i]);
        // A gap touching no Japanese gets the top rank wherever the line rules allow it. A phrase
        // start inside a word fails the word test and drops to Character.
        if (!japanese || (phrase[i] && whole_words)) {
            out[i] = LineBreak::Phrase;
        } else {
            out[i] = whole_words ? LineBreak::Word : LineBreak::Character;
        }
    }
    return out;
}

}  // namespace vn
