/*
 * Reads the JSON scene list and answers questions about it. Load either returns a complete list or
 * fills the error text, and InBuild calls it afresh for each question, so nothing is cached
 * between calls.
 */
#include "game/app/SceneData.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace vn {

void SceneData::InfoSort() {
    if (sceneinfos.empty()) return;
    // Names compare character by character, so "Stage10" sorts before "Stage2"; the two-digit
    // names from StageSceneName avoid that. Entries with equal names keep their order.
    std::stable_sort(sceneinfos.begin(), sceneinfos.end(),
                     [](const SceneInfo& a, const SceneInfo& b) { return a.name < b.name; });
}

std::optional<SceneData> SceneData::Load(const std::string& relative, std::string& error) {
    auto text = Resources::ReadText(relative);
    if (!text) {
        error = "no scene list at " + relative;
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = relative + ": not a JSON object";
        return std::nullopt;
    }
    SceneData data;
    data.asset = relative;
    if (auto it = doc.find("folderpath"); it != doc.end() && it->is_string())
        data.folderpath = it->get<std::string>();
    auto infos = doc.find("sceneinfos");
    if (infos == doc.end() || !infos->is_array()) {
        error = relative + "/sceneinfos: expected a list";
        return std::nullopt;
    }
    // One malformed entry rejects the whole list, and its zero-based index goes into the error.
    for (std::size_t i = 0; i < infos->size(); ++i) {
        const nlohmann::json& entry = (*infos)[i];
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            error = relative + "/sceneinfos/" + std::to_string(i) + ": expected {\"name\", \"iseneble\"}";
            return std::nullopt;
        }
        const auto enabled = entry.find("iseneble");
        // A missing or non-boolean iseneble counts as enabled; only an explicit false disables the
        // scene.
        data.sceneinfos.emplace_back(entry["name"].get<std::string>(), enabled == entry.end() ||
                                                                           !enabled->is_boolean() ||
                                                                           enabled->get<bool>());
    }
    return data;
}

std::string SceneData::StageSceneName(int n) {
    // Stage 7 gives "Stage07" and 12 gives "Stage12"; n must not be negative, or the sign lands
    // among the digits.
    return "Stage" + std::to_string(n / 10) + std::to_string(n % 10);
}

bool SceneData::InBuild(const std::string& scene) {
    std::string error;
    auto list = Load(kBuildSceneList, error);
    if (!list) {
        Log::Warn("SceneData: " + error + "; taking \"" + scene + "\" as part of the build");
        return true;
    }
    // The first entry with the name decides, even if a later duplicate differs; an unlisted scene
    // is not in the build.
    for (const SceneInfo& info : list->sceneinfos)
        if (info.name == scene) return info.iseneble;
    return false;
}

}  // namespace vn
