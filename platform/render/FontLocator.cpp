/*
 * Answers which font file text is drawn with, either from a path in the environment or by running
 * fontconfig's command line tool and parsing what it prints. FindCjkFont looks at VN_FONT on every
 * call and falls back to MatchFontFamily without it. That fallback's outcome, found or not, is
 * kept in function statics under a mutex for the rest of the process.
 */
#include "platform/render/FontLocator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>

namespace vn {

namespace {

constexpr const char* kFamily = "Noto Sans CJK JP";

bool IsFile(const std::string& path) {
    // With an error_code the check answers false for a missing or unreadable path instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::optional<FontFile> MatchFontFamily(const std::string& family, std::string& error) {
    // fc-match is the fontconfig front end the font package ships with; the family name is ours,
    // never user input, so quoting it is enough.
    const std::string command =
        "fc-match -f '%{file}\\n%{index}\\n%{family}\\n' '" + family + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        error = "cannot run fc-match";
        return std::nullopt;
    }
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = pclose(pipe);
    if (status != 0) {
        error = "fc-match failed (status " + std::to_string(status) + ")";
        return std::nullopt;
    }
    std::istringstream lines(out);
    FontFile font;
    std::string index;
    // The reads follow the order of the format string: path, index, family. A line that is absent
    // leaves its string empty, and atoi turns an empty index into 0, the first face.
    std::getline(lines, font.path);
    std::getline(lines, index);
    std::getline(lines, font.family);
    if (font.path.empty() || !IsFile(font.path)) {
        error = "fc-match found no file for \"" + family + "\"";
        return std::nullopt;
    }
    font.face = std::atoi(index.c_str());
    return font;
}

std::optional<FontFile> FindCjkFont(std::string& error) {
    static std::mutex mutex;
    static bool searched = false;
    static std::optional<FontFile> found;
    static std::string found_error;

    if (const char* env = std::getenv("VN_FONT"); env && *env) {
        if (IsFile(env)) return FontFile{env, 0, {}};
        error = std::string("VN_FONT names no file: ") + env;
        return std::nullopt;
    }
    std::lock_guard lock(mutex);
    if (!searched) {
        found = MatchFontFamily(kFamily, found_error);
        // Set after a failed search too, so a missing font does not start the child process again;
        // later callers get the stored reason.
        searched = true;
    }
    if (!found) error = found_error;
    return found;
}

}  // namespace vn
