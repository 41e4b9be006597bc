#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vn {

// The splitter the first-start seeding uses: lines, then a field at every comma. Quotes are not
// honoured (the sheets write "@" for a comma inside a field); double quotes around a field are
// dropped, except that a field of exactly two double quotes stays as it is.
class SeedSplitter {
  public:
    // Lines end at "\r\n", "\n" or "\r"; a break at the very end adds no empty line.
    static std::vector<std::string_view> Lines(std::string_view text);
    static std::vector<std::string> Fields(std::string_view line);
    static std::string StripQuotes(std::string_view field);
};

}  // namespace vn
