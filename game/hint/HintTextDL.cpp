#include "game/hint/HintTextDL.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace vn {

namespace {

constexpr std::string_view kEquals = "\xEF\xBC\x9D";  // ＝, full width

std::string TwoDigits(int n) {
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

std::vector<std::string> SplitAtAny(const std::string& text, const std::vector<std::string>& separators) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        std::size_t at = std::string::npos, length = 0;
        for (const std::string& s : separators) {
            if (s.empty()) continue;
            const std::size_t found = text.find(s, from);
            if (found < at) {
                at = found;
                length = s.size();
            }
        }
        if (at == std::string::npos) {
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, at - from));
        from = at + length;
    }
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

Task HintTextDL::Init(int stage, std::vector<std::string> files) {
    // Each call reads its own files: a text a file lacks must read as "None", not as an older file's.
    datas.clear();
    stageid = stage;
    for (const std::string& file : files) {
        const std::string relative = "hint/" + file + ".txt";
        // A file that cannot be read is logged by the resources; its texts stay "None".
        if (auto text = Resources::ReadText(relative)) Parse(relative, *text);
        co_await NextFrame();
    }
}

void HintTextDL::Parse(const std::string& file, const std::string& text) {
    const std::vector<std::string> pieces = SplitAtAny(text, splittags);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        // A line feed or space left after the last separator (an editor's final newline) is blank too.
        const bool blank = piece.find_first_not_of(" \t\r\n") == std::string::npos;
        if (blank || piece == "/") {
            // What follows the last separator is the end of the file, not a slip of the writer's.
            if (i + 1 < pieces.size())
                Log::Warn("HintTextDL: " + file + ": piece " + std::to_string(i + 1) +
                          " is empty or a lone \"/\"; skipped");
            continue;
        }
        if (piece.starts_with("//")) continue;
        const std::size_t first = piece.find(kEquals);
        if (first == std::string::npos) {
            datas["hint_" + TwoDigits(stageid)] = "None";
            continue;
        }
        std::string key = piece.substr(0, first);
        std::erase_if(key, [](char c) { return c == '\r' || c == '\n'; });
        const std::size_t begin = first + kEquals.size();
        const std::size_t second = piece.find(kEquals, begin);
        std::string value =
            piece.substr(begin, second == std::string::npos ? std::string::npos : second - begin);
        while (!value.empty() && value.back() == '\n') value.pop_back();
        ReplaceAll(value, "0x0A", "\n");
        datas[key] = value;
    }
}

std::string HintTextDL::GetData(const std::string& stem) const {
    auto it = datas.find(stem + "_" + TwoDigits(stageid));
    return it != datas.end() ? it->second : "None";
}

}  // namespace vn
