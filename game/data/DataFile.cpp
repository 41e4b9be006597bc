/*
 * Keeps a key/value table in memory and moves it to and from one text file. DataLoad reads the
 * file and hands its text to LoadText, which cuts it into lines for AddEntries, while Create turns
 * the table back into a single line. StageDownLoad replaces the file but leaves the table alone,
 * so downloaded data shows up only after the next DataLoad. All of them share the static mapinfo,
 * and SetData changes only that until Create is called.
 */
#include "game/data/DataFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/resources/Resources.h"
#include "platform/store/AtomicFile.h"

namespace vn {
namespace {

constexpr double kDownloadTimeoutSeconds = 15;

// create_directories returns false when the folder already exists, so the error code decides
// success, not the return value.
bool EnsureFolder(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) Log::Warn("DataFile: cannot create " + file.parent_path().string() + ": " + ec.message());
    return !ec;
}

}  // namespace

std::filesystem::path DataFile::FilePath() {
    const Engine* engine = Engine::Current();
    if (!engine) return {};
    return std::filesystem::path(engine->Options().data_dir) / "StageData" / "StageData.txt";
}

bool DataFile::FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

void DataFile::AddEntries(const std::string& line) {
    std::size_t begin = 0;
    // With "a=1&b=2" (size 7) the cuts fall at 3 and 7, and begin ends at 8. A trailing "&" gives
    // one more pass with an empty entry, which is skipped.
    while (begin <= line.size()) {
        std::size_t end = line.find('&', begin);
        if (end == std::string::npos) end = line.size();
        const std::string entry = line.substr(begin, end - begin);
        begin = end + 1;
        if (entry.empty()) continue;
        // The first "=" splits the entry, so a value may hold more of them: "a=b=c" gives the key
        // "a" and the value "b=c".
        const std::size_t eq = entry.find('=');
        if (eq == std::string::npos) {
            Log::Warn("DataFile: entry without \"=\" skipped: " + entry);
            continue;
        }
        const std::string key = entry.substr(0, eq);
        const std::string value = entry.substr(eq + 1);
        Log::Info("Load C = " + key + " : D = " + value);
        // A repeated key keeps the value read last.
        mapinfo[key] = value;
    }
}

void DataFile::DataLoad() {
    mapinfo.clear();
    const auto path = FilePath();
    if (path.empty()) {
        Log::Warn("DataFile: no data folder (no engine running)");
        return;
    }
    if (!EnsureFolder(path)) return;
    if (!FileExists(path)) {
        std::string error;
        if (!WriteFileAtomically(path, "", &error)) {
            Log::Warn("DataFile: cannot create " + path.string() + ": " + error);
            return;
        }
    }
    // Binary mode leaves line ends as they are in the file; LoadText strips the "\r".
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warn("DataFile: cannot read " + path.string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on the output stream only, so asking the input for bad()
    // tells a real read error from a file with no entries.
    if (in.bad()) {
        Log::Warn("DataFile: read error in " + path.string() + "; table left empty");
        return;
    }
    LoadText(text.str());
}

void DataFile::LoadText(std::string_view text) {
    mapinfo.clear();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        // Without a newline the line above took all the remaining text, so an empty view ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        AddEntries(line);
    }
}

void DataFile::StandaloneDataLoad() {
    mapinfo.clear();
    const auto bundle = Resources::LoadBundle("myresources");
    if (!bundle) return;
    if (auto text = bundle->LoadText("StageData")) AddEntries(*text);
}

void DataFile::Create() {
    const auto path = FilePath();
    if (path.empty()) {
        Log::Warn("DataFile: no data folder (no engine running)");
        return;
    }
    // Only the separator after the last entry goes: blanks and commas there belong to its value.
    std::string text;
    for (const auto& [key, value] : mapinfo) text += (text.empty() ? "" : "&") + key + "=" + value;
    std::string error;
    if (!WriteFileAtomically(path, text, &error))
        Log::Warn("DataFile: cannot write " + path.string() + ": " + error);
}

void DataFile::CommandInfo() {
    for (const auto& [key, value] : mapinfo) {
        Log::Info("Key=" + key);
        Log::Info("Data=" + value);
    }
}

std::string DataFile::GetData(const std::string& key) {
    auto it = mapinfo.find(key);
    // An absent key and a key with an empty value both read as "".
    return it == mapinfo.end() ? std::string() : it->second;
}

// The url is taken by value because the coroutine uses it again after the wait, when a caller's
// string could be gone.
Task DataFile::StageDownLoad(std::string url) {
    HttpClient* http = HttpClient::Current();
    if (!http) {
        Log::Warn("DataFile: no HTTP client for " + url);
        co_return;
    }
    HttpOptions options;
    options.timeout_seconds = kDownloadTimeoutSeconds;
    auto request = http->Get(url, options);
    co_await *request;
    if (!request->Ok()) co_return;  // the HTTP client has logged it, with the address
    const auto path = FilePath();
    std::string error;
    if (path.empty() || !WriteFileAtomically(path, request->Text(), &error))
        Log::Warn("DataFile: cannot store the download from " + url + ": " + error);
}

}  // namespace vn
