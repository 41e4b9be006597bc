#pragma once
#include <optional>
#include <string>

namespace vn {

struct FontFile {
    std::string path;
    int face = 0;        // index inside a collection (.ttc)
    std::string family;  // as fontconfig names it; empty for $VN_FONT
};

// The CJK font every label uses: $VN_FONT when set (a file path), otherwise whatever fontconfig
// resolves for "Noto Sans CJK JP". Asked once per process; nullopt (and `error`) when neither works.
std::optional<FontFile> FindCjkFont(std::string& error);

// The fontconfig step alone. fontconfig always offers something, so `family` says whether it is the
// font asked for or a stand-in. nullopt when fc-match cannot run or names no file.
std::optional<FontFile> MatchFontFamily(const std::string& family, std::string& error);

}  // namespace vn
