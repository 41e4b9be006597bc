// A shipped scene with a reference its controller or panel cannot work without taken out no longer
// loads, and the error names the file and the component's place in it.
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/EngineFixture.h"

namespace vn::test {
namespace {

namespace fs = std::filesystem;

// The scenes are altered in memory only: each case parses a shipped file, takes out one field and
// hands the result to the loader, so the files on disk stay untouched.
class SceneWiring : public EngineFixture {};

// The JSON pointer of the first component of `type` below `node`, or "" when there is none.
std::string FindComponent(const nlohmann::json& node, const std::string& type, const std::string& at) {
    // The node itself is tested before its children and the search goes depth first, so the
    // outermost match on a path wins.
    if (node.is_object()) {
        if (node.value("type", "") == type) return at;
        for (const auto& [key, value] : node.items())
            if (auto found = FindComponent(value, type, at + "/" + key); !found.empty()) return found;
    } else if (node.is_array()) {
        // Array elements add their index to the path, which is how a JSON pointer names them.
        for (std::size_t i = 0; i < node.size(); ++i)
            if (auto found = FindComponent(node[i], type, at + "/" + std::to_string(i)); !found.empty())
                return found;
    }
    return "";
}

TEST_F(SceneWiring, AMissingRequiredReferenceFailsTheLoadNamingFileAndPlace) {
    struct Case {
        const char* scene;
        const char* type;
        const char* field;
    } cases[] = {
        {"Stage01", "Manager01", "ui"},
        {"Stage01", "Manager01", "btn"},
        {"Title", "TitleManager", "btn_frame"},
        {"Title", "TitleManager", "title_frame"},
        {"Select", "SelectManager", "btn_select"},
        {"Select", "SelectManager", "locked_note"},
        {"Result", "ResultManager", "result"},
        {"Stage01", "ScreenManager", "blocker"},
        {"Stage01", "UpscreenManager", "blocker"},
        {"TestStage", "ToolbarView", "btn_back"},
        {"TestStage", "ClearPanel", "bases"},
        {"TestStage", "GameOverPanel", "btn_frame"},
    };
    ExpectErrors();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.type + "." + c.field);
        // The file is parsed anew for each case. Several cases share a scene, and a field erased
        // for one would otherwise still be missing in the next.
        std::ifstream in(fs::path(VN_CONTENT_DIR) / "scenes" / (std::string(c.scene) + ".json"));
        nlohmann::json document = nlohmann::json::parse(in);
        const std::string component = FindComponent(document, c.type, "");
        // Without this check an unknown type would give an empty path, and the pointer below would
        // address "/fields" at the root.
        ASSERT_FALSE(component.empty());
        nlohmann::json& fields = document[nlohmann::json::json_pointer(component + "/fields")];
        // Erasing a key that is not there does nothing, so a misspelt field in the table would
        // leave the scene whole; this stops the case first.
        ASSERT_TRUE(fields.contains(c.field));
        fields.erase(c.field);

        const std::string label = std::string("scenes/") + c.scene + ".json";
        BuildResult built = engine().Loader().BuildFromJson(label, document);
        EXPECT_FALSE(built.ok);
        // For the first case the text is "scenes/Stage01.json: ", the pointer to Manager01, then
        // "/fields: missing required field "ui"".
        EXPECT_EQ(built.error,
                  label + ": " + component + "/fields: missing required field \"" + c.field + "\"");
    }
}

}  // namespace
}  // namespace vn::test
