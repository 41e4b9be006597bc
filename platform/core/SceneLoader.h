#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"

namespace vn {

struct BuildResult {
    bool ok = false;
    std::string error;  // "<file>: <json path>: <what>"
    std::vector<std::unique_ptr<GameObject>> roots;
};

// Builds object trees from scene and prefab files (content/scenes/NAME.json, content/prefabs/NAME.json),
// and copies live trees. All three go through the same creation path: objects and components first,
// then fields and references, so a reference may point at an object written later in the file.
//
// Object entry: {"name", "active", "position", "rotation", "scale", "components": [{"type", "enabled",
// "fields": {...}}], "children": [...]}, or a prefab instance: {"prefab": NAME, "name", "active",
// "position", ..., "overrides": [{"path", "active", "position", "components": [{"type", "fields"}]}]}.
// References: "Root/Child" from the file's roots (in a prefab: from the prefab root, "." is the root),
// "Root/Child:TypeName" for a component.
class SceneLoader {
  public:
    explicit SceneLoader(std::string content_dir);

    const std::string& ContentDir() const { return content_dir_; }

    BuildResult BuildScene(const std::string& name) const;
    BuildResult BuildFromJson(const std::string& label, const nlohmann::json& document) const;
    std::unique_ptr<GameObject> BuildPrefab(const std::string& name, std::string& error) const;
    // A prefab file's document, `label` naming it in errors.
    std::unique_ptr<GameObject> BuildPrefabFromJson(const std::string& label, const nlohmann::json& document,
                                                    std::string& error) const;
    std::unique_ptr<GameObject> Clone(const GameObject& original) const;
    // The copyable description of a live tree (registered fields only), as Clone uses it.
    nlohmann::json Describe(const GameObject& root) const;
    // The same with references written by `writer`.
    static nlohmann::json Describe(const GameObject& root, const RefWriter& writer);

  private:
    std::string content_dir_;
};

}  // namespace vn
