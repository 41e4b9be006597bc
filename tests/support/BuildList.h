#pragma once
// For tests that play on a content folder of their own: its build list (config/scenes.json) is the
// packaged one with every listed scene enabled, so the stand-in scenes those tests write count as
// built, except the scenes left out.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace vn::test {

inline void WriteBuildList(const std::filesystem::path& content, const std::set<std::string>& left_out = {}) {
    namespace fs = std::filesystem;
    const fs::path packaged = fs::path(VN_CONTENT_DIR) / "config";
    const fs::path config = content / "config";
    if (fs::is_symlink(config)) fs::remove(config);
    if (!fs::exists(config)) {
        fs::create_directories(config);
        for (const auto& entry : fs::directory_iterator(packaged))
            if (entry.path().filename() != "scenes.json")
                fs::create_symlink(entry.path(), config / entry.path().filename());
    }
    std::ifstream in(packaged / "scenes.json");
    nlohmann::json list = nlohmann::json::parse(in);
    for (auto& info : list["sceneinfos"]) info["iseneble"] = left_out.count(info["name"].get<std::string>()) == 0;
    std::ofstream(config / "scenes.json") << list.dump(2);
}

}  // namespace vn::test
