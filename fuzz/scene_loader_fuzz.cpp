#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "game/RegisterGame.h"
#include "platform/core/SceneLoader.h"
#include "platform/engine/RegisterPlatform.h"

namespace {
std::unique_ptr<vn::SceneLoader> loader;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    vn::RegisterPlatformComponents();
    vn::RegisterGameComponents();
    // Prefab instances in an input read the game's own prefabs.
    loader = std::make_unique<vn::SceneLoader>(VN_CONTENT_DIR);
    return 0;
}

// A document with "root" is a prefab file, anything else a scene file. What builds must also copy,
// which describes every registered field and reads it back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = vn::fuzz::ParseJson(vn::fuzz::Text(data, size));
    if (!document) return 0;
    std::vector<std::unique_ptr<vn::GameObject>> roots;
    std::string error;
    bool built = false;
    if (document->is_object() && document->contains("root")) {
        if (auto root = loader->BuildPrefabFromJson("prefabs/Fuzz.json", *document, error)) {
            roots.push_back(std::move(root));
            built = true;
        }
    } else {
        vn::BuildResult result = loader->BuildFromJson("scenes/Fuzz.json", *document);
        built = result.ok;
        error = result.error;
        roots = std::move(result.roots);
    }
    if (!built && error.empty()) __builtin_trap();
    for (const auto& root : roots)
        if (!loader->Clone(*root)) __builtin_trap();
    return 0;
}
