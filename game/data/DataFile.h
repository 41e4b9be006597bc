#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/task/Task.h"

namespace vn {

// A key/value table kept in a text file of key "=" value entries joined by "&", under the app's
// persistent data folder. Main thread only.
class DataFile {
  public:
    static inline std::map<std::string, std::string> mapinfo;  // sorted, which is the order Create writes
    static constexpr const char* encoding = "UTF-8";           // without a byte-order mark
    static inline std::string product_name = "varnelo";

    // The persistent data folder + "/StageData/StageData.txt" (empty when no engine runs).
    static std::filesystem::path FilePath();

    static bool FileExists(const std::filesystem::path& path);
    // Creates the folder and an empty file when missing, then reads every line's entries into mapinfo.
    static void DataLoad();
    // The same parsing over the built-in "StageData" asset of the "myresources" bundle.
    static void StandaloneDataLoad();
    // Replaces mapinfo with the entries of a file's text, line by line ("\r\n" or "\n").
    static void LoadText(std::string_view text);
    // Writes every entry, sorted by key and joined by "&", replacing the file in one step.
    static void Create();
    static void CommandInfo();
    static std::string GetData(const std::string& key);
    static int GetDataCount() { return static_cast<int>(mapinfo.size()); }
    static void SetData(const std::string& key, std::string value) { mapinfo[key] = std::move(value); }
    // Downloads stage data and stores it as the file DataLoad reads.
    static Task StageDownLoad(std::string url);

  private:
    static void AddEntries(const std::string& line);
};

}  // namespace vn
