// Every scene and prefab of the packaged content builds, and everything it names exists.
#include <filesystem>

#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimator.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {
namespace {

namespace fs = std::filesystem;

class ContentCheck : public EngineFixture {};

std::vector<std::string> FileStems(const fs::path& dir) {
    std::vector<std::string> out;
    if (!fs::is_directory(dir)) return out;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

void CheckArt(const GameObject& root, const fs::path& art_root, const std::string& where) {
    for (Sprite* s : root.GetComponentsInChildren<Sprite>(true)) {
        if (s->art.empty()) continue;
        EXPECT_TRUE(fs::exists(art_root / s->art))
            << where << ": " << s->Owner()->Path() << " needs art " << s->art;
    }
}

TEST_F(ContentCheck, EverySceneBuildsAndItsArtExists) {
    const fs::path content = VN_CONTENT_DIR;
    const auto scenes = FileStems(content / "scenes");
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes) {
        BuildResult built = engine().Loader().BuildScene(name);
        ASSERT_TRUE(built.ok) << built.error;
        for (auto& root : built.roots) CheckArt(*root, content / "art", "scenes/" + name);
    }
}

TEST_F(ContentCheck, EveryPrefabBuildsAndItsArtExists) {
    const fs::path content = VN_CONTENT_DIR;
    for (const std::string& name : FileStems(content / "prefabs")) {
        std::string error;
        auto root = engine().Loader().BuildPrefab(name, error);
        ASSERT_TRUE(root) << error;
        CheckArt(*root, content / "art", "prefabs/" + name);
    }
}

}  // namespace
}  // namespace vn::test
