#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vn {

// The quote-aware CSV reader for the progress and hint sheets: commas and line breaks inside
// double quotes stay in the field, two double quotes inside quotes are one. Blank lines and the
// white space that starts a row after the first are dropped; no header is skipped.
class CSVReader {
  public:
    enum class ParsingMode { None = 0, OutQuote = 1, InQuote = 2 };

    std::vector<std::vector<std::string>> ParseCSV(std::string_view text);
};

}  // namespace vn
