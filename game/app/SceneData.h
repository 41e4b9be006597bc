#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace vn {

// The build's scene list, a data asset (content/config/scenes.json). A scene names it by path.
class SceneData {
  public:
    static constexpr const char* kBuildSceneList = "config/scenes.json";

    struct SceneInfo {
        SceneInfo(std::string scene_name, bool enabled) : name(std::move(scene_name)), iseneble(enabled) {}
        std::string name;
        bool iseneble = true;
    };

    std::string folderpath;
    std::vector<SceneInfo> sceneinfos;
    std::string asset;  // where it was read from, "" for one made in code

    const std::vector<SceneInfo>& SceneInfos() const { return sceneinfos; }
    void InfoSort();

    // Reads {"folderpath", "sceneinfos": [{"name", "iseneble"}]} from the packaged data; none, with the
    // reason in `error`, when the file is missing or malformed.
    static std::optional<SceneData> Load(const std::string& relative, std::string& error);

    // Whether the build's list has the scene and enables it, so a player may be sent there. An
    // unreadable list answers true (with a log line): the scene loader then has the last word.
    static bool InBuild(const std::string& scene);
    // "Stage01" ... "Stage08": the scene of stage n.
    static std::string StageSceneName(int n);
};

// A scene field holding a scene list is written as the asset's path.
template <>
struct FieldCodec<SceneData> {
    static std::string Kind() { return "asset:SceneData"; }
    static std::optional<std::string> Read(SceneData& out, const nlohmann::json& v, const RefResolver&) {
        if (!v.is_string()) return "expected the path of a scene list";
        std::string error;
        auto data = SceneData::Load(v.get<std::string>(), error);
        if (!data) return error;
        out = std::move(*data);
        return std::nullopt;
    }
    static nlohmann::json Write(const SceneData& in, const RefWriter&) { return in.asset; }
};

}  // namespace vn
