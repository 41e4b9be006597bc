// The packaged story content: every text file reads cleanly, and every button of the panels reaches
// a handler that exists.
#include <filesystem>

#include "game/engine/BtnManager.h"
#include "game/story/BtnRelay.h"
#include "game/story/TextEventLoader.h"
#include "platform/core/Registry.h"
#include "tests/game/story/StoryTest.h"

namespace vn::test {
namespace {

namespace fs = std::filesystem;

// Adds nothing to the story fixture. The tests walk the folders below VN_CONTENT_DIR, so newly
// added content is checked without being listed here.
class StoryContentTest : public StoryTest {};

TEST_F(StoryContentTest, EveryTextFileReadsWithoutAWordOfComplaint) {
    const fs::path root = fs::path(VN_CONTENT_DIR) / "text";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Load takes names relative to the text folder, with forward slashes and no extension,
        // such as TextTest/Talk.
        const std::string name = fs::relative(entry.path(), root).replace_extension().generic_string();
        std::string error;
        EXPECT_TRUE(TextEventLoader::Load(name, error)) << error;
        ++files;
    }
    // An empty folder would run no checks at all and pass, so at least one file must have been
    // read.
    EXPECT_GT(files, 0);
    // A run left open is only logged and Load still succeeds, so the log has to be searched
    // separately.
    EXPECT_FALSE(Logged("no End entry"));
}

TEST_F(StoryContentTest, EveryPanelButtonNamesAHandlerOfTheButtonManager) {
    const ComponentType* manager = ComponentRegistry::Instance().Find(std::type_index(typeid(BtnManager)));
    ASSERT_NE(manager, nullptr);
    for (const auto& entry : fs::directory_iterator(fs::path(VN_CONTENT_DIR) / "prefabs")) {
        const std::string name = entry.path().stem().string();
        // Finding the prefix at position 0 keeps only names that begin with Panel_.
        if (name.rfind("Panel_", 0) != 0) continue;
        std::string error;
        auto root = engine().Loader().BuildPrefab(name, error);
        ASSERT_TRUE(root) << error;
        // Handlers are named by strings in the prefabs, so the compiler cannot notice a renamed
        // method; this lookup does.
        for (BtnRelay* relay : root->GetComponentsInChildren<BtnRelay>(true))
            EXPECT_NE(manager->FindMethod(relay->Handler()), nullptr)
                << name << ": " << relay->Owner()->Path();
    }
}

TEST_F(StoryContentTest, EveryExpressionHasItsFacePicture) {
    // The picture's file name is the enum member's name, so a new expression needs a matching svg.
    // End, System and Unknown have no face and are passed over.
    for (const auto& n : Names(SelectCharacter{})) {
        if (n.value == SelectCharacter::End || n.value == SelectCharacter::System ||
            n.value == SelectCharacter::Unknown)
            continue;
        EXPECT_TRUE(fs::exists(fs::path(VN_CONTENT_DIR) / "art/portraits" / (std::string(n.name) + ".svg")))
            << n.name;
    }
}

}  // namespace
}  // namespace vn::test
