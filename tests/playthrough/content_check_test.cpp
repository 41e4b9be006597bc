// Every scene and prefab of the packaged content builds, and everything it names exists.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "apps/ContentCheck.h"
#include "game/engine/ToolbarView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimator.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {
namespace {

namespace fs = std::filesystem;

// Builds the packaged scenes and prefabs through the engine's loader, then runs the content check
// over the shipped content and over copies broken on purpose. The first tests look on disk for the
// art that built sprites name. The later fixture edits JSON and source text in memory, builds the
// edited scene where one is needed, and hands the document, the live objects and the controller's
// source to the check together. The breakage test gathers the findings of its cases first and then
// looks for the expected one in each.
class ContentCheck : public EngineFixture {};

// Directory iteration has no specified order, so the stems are sorted and a failing run reports in
// the same order each time. A missing folder gives an empty list instead of the exception
// directory_iterator would throw.
std::vector<std::string> FileStems(const fs::path& dir) {
    std::vector<std::string> out;
    if (!fs::is_directory(dir)) return out;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Uses EXPECT, so one call reports every missing picture under the root and not just the first. A
// sprite with an empty art names no file and is passed over.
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
    // Without this an empty or missing scenes folder would let the loop below run zero times and
    // the test pass having built nothing.
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes) {
        BuildResult built = engine().Loader().BuildScene(name);
        // A fatal check, because the roots of a failed build are not worth walking; the loader's
        // error says why it failed.
        ASSERT_TRUE(built.ok) << built.error;
        for (auto& root : built.roots) CheckArt(*root, content / "art", "scenes/" + name);
    }
}

TEST_F(ContentCheck, EveryPrefabBuildsAndItsArtExists) {
    const fs::path content = VN_CONTENT_DIR;
    for (const std::string& name : FileStems(content / "prefabs")) {
        std::string error;
        auto root = engine().Loader().BuildPrefab(name, error);
        // The pointer is dereferenced on the next line, so a prefab that did not build has to end
        // the test here.
        ASSERT_TRUE(root) << error;
        CheckArt(*root, content / "art", "prefabs/" + name);
    }
}

// The content check over the shipped content and over small breakages of it: each finding names the
// file and the place.
class ContentCheckFindings : public EngineFixture {
  protected:
    // Makes a fresh check over the fixture's engine on each call. The vn:: is needed: inside this
    // namespace the plain name ContentCheck is the test fixture declared above.
    vn::ContentCheck Check() { return vn::ContentCheck(engine(), VN_SOURCE_DIR); }

    // A missing or malformed file makes parse throw, which fails the test at once instead of
    // handing on an empty document.
    static nlohmann::json ReadJson(const fs::path& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in);
    }
    // Takes a path relative to the source root. A file that cannot be opened gives an empty
    // string, which then shows up as a failed expectation in Replaced.
    static std::string ReadSource(const std::string& file) {
        std::ifstream in(fs::path(VN_SOURCE_DIR) / file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Changes the first occurrence only and works on its own copy of the text. If the wanted words
    // are gone from the content, the expectation fails and prints them; otherwise the case would
    // go on with an unbroken document and blame the check.
    static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
    // Stage 1 built from `document` and checked against `source` with the toolbar changed by `tamper`.
    std::vector<ContentFinding> CheckStage(const nlohmann::json& document, const std::string& source,
                                           const std::function<void(ToolbarView&)>& tamper = {}) {
        // The path is only the name the document goes by in findings; what gets built is the JSON
        // passed in, so the file on disk stays as it is.
        BuildResult built = engine().Loader().BuildFromJson("scenes/Stage01.json", document);
        EXPECT_TRUE(built.ok) << built.error;
        // These are borrowed pointers. The build result owns the objects and must outlive the
        // check, so both stay in this one function.
        std::vector<GameObject*> roots;
        for (auto& root : built.roots) roots.push_back(root.get());
        // Tampering comes after the build and before the check, so it can break a live reference
        // that the document itself still describes correctly. An empty function, the default,
        // skips the walk.
        if (tamper)
            for (GameObject* root : roots)
                for (ToolbarView* tool : root->GetComponentsInChildren<ToolbarView>(true)) tamper(*tool);
        return Check().CheckBuiltScene(
            "scenes/Stage01.json", document, roots,
            {"game/stages/Manager01.cpp", source, ReadSource("game/stages/Manager01.h")});
    }
    // The prologue as shipped, its controller's source checked as the scene reaches it.
    std::vector<ContentFinding> CheckOpening(const nlohmann::json& document) {
        // Works like CheckStage, except that the controller's source is read unaltered: here only
        // the scene document can bring a finding about.
        BuildResult built = engine().Loader().BuildFromJson("scenes/Opening.json", document);
        EXPECT_TRUE(built.ok) << built.error;
        std::vector<GameObject*> roots;
        for (auto& root : built.roots) roots.push_back(root.get());
        return Check().CheckBuiltScene("scenes/Opening.json", document, roots,
                                       {"game/stages/Manager00.cpp", ReadSource("game/stages/Manager00.cpp"),
                                        ReadSource("game/stages/Manager00.h")});
    }
};

// Puts one finding on each line, so a failed expectation prints everything the check reported.
std::string Joined(const std::vector<ContentFinding>& findings) {
    std::string text;
    for (const ContentFinding& f : findings) text += f.Text() + "\n";
    return text;
}

// The baseline for the test below: with no findings in the shipped content, a finding there can be
// put down to the breakage that was made.
TEST_F(ContentCheckFindings, TheShippedContentHasNone) {
    const std::vector<ContentFinding> findings = Check().CheckAll();
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

TEST_F(ContentCheckFindings, EachBreakageIsNamedWithItsFileAndPlace) {
    const fs::path content = VN_CONTENT_DIR;
    const nlohmann::json stage = ReadJson(content / "scenes" / "Stage01.json");
    const std::string source = ReadSource("game/stages/Manager01.cpp");
    // Cuts the handler out of the source, from its signature through the first closing brace; the
    // + 1 takes in the brace itself. The handler must therefore hold no inner block, or the cut
    // would end at that block's brace. The offsets come from one reading of the file and are
    // applied to a second, which has the same text.
    const std::string dirt_body = ReadSource("game/stages/Manager01.cpp")
                                      .substr(source.find("void Manager01::TapDirt() {"),
                                              source.find("}", source.find("void Manager01::TapDirt() {")) -
                                                  source.find("void Manager01::TapDirt() {") + 1);

    nlohmann::json misspelt = stage;
    // Replacements are made on the dumped text, so the search strings must match how dump writes:
    // no spaces, keys in sorted order (which puts position after name) and Japanese left as UTF-8.
    // Parsing the result again also proves the edit left valid JSON.
    std::string dumped = misspelt.dump();
    misspelt = nlohmann::json::parse(Replaced(dumped, "\"name\":\"Sc00_Dirt\"", "\"name\":\"Sc00_Dirtt\""));

    // The dirt pushed 20 px past the waiting room's left edge shows beside the ticket hall.
    const nlohmann::json past_edge = nlohmann::json::parse(Replaced(
        dumped, "\"name\":\"Sc00_Dirt\",\"position\":[-250,", "\"name\":\"Sc00_Dirt\",\"position\":[-300,"));

    // The lifted tile given a panel of its own (to fade it) beneath the close-ups' panel.
    nlohmann::json sunken = stage;
    // A std::function and not a plain auto lambda, because it calls itself for the children. It
    // visits the whole tree, so the tile is found however deep it sits.
    std::function<void(nlohmann::json&)> sink = [&](nlohmann::json& o) {
        if (o.value("name", "") == "TileLifted")
            o["components"].push_back({{"type", "Panel"}, {"fields", {{"depth", 1}}}});
        // The test for the key matters: indexing a non-const object with a missing key would
        // insert a null children entry into the document.
        if (o.contains("children"))
            for (auto& child : o["children"]) sink(child);
    };
    for (auto& o : sunken["objects"]) sink(o);

    // The menu's heading copied from a stage of other rooms.
    const nlohmann::json foreign_heading =
        nlohmann::json::parse(Replaced(dumped, "\"text\":\"夜の待合室\"", "\"text\":\"夜のホーム\""));

    // Index 8 begins a run of text and 7 falls inside one, so moving the call by one is enough to
    // break it.
    const std::string bad_index = Replaced(source, "TextShow(\"Common\", 8)", "TextShow(\"Common\", 7)");
    // The new body keeps the text call and drops everything else, so nothing opens a close-up
    // before the text is shown.
    const std::string no_close_up =
        Replaced(source, dirt_body, "void Manager01::TapDirt() {\n    TextShow(\"Common\", 8);\n}");

    // The prologue's test controls show a close-up it lacks; that counts once a scene binds one.
    nlohmann::json opening = ReadJson(content / "scenes" / "Opening.json");
    // The button exists only for its binding: it makes GetTest reachable from the scene, and the
    // close-up that method shows then has to exist.
    opening["objects"].push_back(
        {{"name", "TestControl"},
         {"components",
          {{{"type", "Button"},
            {"fields",
             {{"auto_collider", false},
              {"on_click", {{{"target", "Controller:Manager00"}, {"method", "GetTest"}}}}}}}}}});
    // This document is never built; CheckSceneSounds takes the JSON alone. It can therefore bind
    // to a SoundManager that its one object does not have.
    const nlohmann::json music_binding = {{"objects",
                                           {{{"name", "Jukebox"},
                                             {"components",
                                              {{{"type", "Button"},
                                                {"fields",
                                                 {{"auto_collider", false},
                                                  {"on_click",
                                                   {{{"target", "Jukebox:SoundManager"},
                                                     {"method", "playBGM"},
                                                     {"arg", "no_such_music"}}}}}}}}}}}}};

    nlohmann::json text = ReadJson(content / "text" / "Stage01" / "Common.json");
    // The call to json::array states outright that tags is a list, here of one tag, which is why
    // the finding's place ends in /tags/0.
    text["parameters"][0]["tags"] = nlohmann::json::array({{{"target", "扉"}, {"tag_code", "[ffd45a]"}}});

    struct Case {
        const char* what;
        std::vector<ContentFinding> findings;
        const char* file;
        // Matched as a beginning. Cases on real source say just "line ", so that edits to the
        // controller do not upset them.
        const char* place;
        // Matched anywhere in the finding's problem, so a case can quote only the telling part.
        const char* problem;
    } cases[] = {
        {"a misspelt object name", CheckStage(misspelt, source), "scenes/Stage01.json",
         "Manager01's tap table", "no object named Sc00_Dirt"},
        {"a room's picture past its left edge", CheckStage(past_edge, source), "scenes/Stage01.json",
         "Rooms/Room0/Sc00_Dirt", "its picture reaches 20 px past its room's left edge"},
        {"a room's tap area past its left edge", CheckStage(past_edge, source), "scenes/Stage01.json",
         "Rooms/Room0/Sc00_Dirt", "its tap area reaches 20 px past its room's left edge"},
        {"a panel beneath the panel it sits in", CheckStage(sunken, source), "scenes/Stage01.json",
         "Upscreens/Sc00_Tile/TileLifted", "its panel's depth 1 is below the depth 20 of Upscreens"},
        {"a panel's heading naming another stage's room", CheckStage(foreign_heading, source),
         "scenes/Stage01.json", "Menu/Card/Title",
         "names ホーム, a room of another stage, and none of this stage's (待合室, 切符売り場)"},
        {"a text index inside a run", CheckStage(stage, bad_index), "game/stages/Manager01.cpp", "line ",
         "TextShow(\"Common\", 7): line 7 of Stage01/Common does not start a run"},
        {"a room's text with no close-up", CheckStage(stage, no_close_up), "game/stages/Manager01.cpp",
         "line ", "TapDirt shows a text for Rooms/Room0/Sc00_Dirt with no close-up open"},
        {"a close-up with no back button",
         CheckStage(stage, source, [](ToolbarView& tool) { tool.btn_back = {}; }), "scenes/Stage01.json",
         "Upscreens/Sc00_Tile", "a close-up with no way back"},
        {"a tag without its target", Check().CheckText("text/Stage01/Common.json", text),
         "text/Stage01/Common.json", "/parameters/0/tags/0", "扉"},
        {"a hint step without its hint",
         Check().CheckHints(
             "object_name,clear_stat,is_hint,is_answer,isclear,hint_no,stage_no\n"
             "St01_GetPaper01,AVAILABLE,0,0,9,1,1\nSt01_Lost,AVAILABLE,0,0,9,2,1\n",
             "\"progress\",\"a\",\"\",\"b\"\n\"St01_GetPaper01\",\"c\",\"St01_GetPaper01\",\"d\"\n"),
         "bundles/myresources/PROGRESS.csv", "line 3", "hint_no 2 of St01_Lost has no HINT row"},
        {"a test control a scene binds, showing a close-up the scene lacks", CheckOpening(opening),
         "game/stages/Manager00.cpp", "line ",
         "UpscreenShow(\"item_dummy_01\"): scenes/Opening.json has no such close-up"},
        {"a sound that is not there",
         Check().CheckSounds("game/stages/X.cpp", "\n\nGameSound::PlaySE(\"no_such\");"), "game/stages/X.cpp",
         "line 3", "no effect named no_such in sound/names.txt"},
        {"an effect played as music",
         Check().CheckSounds("game/engine/X.cpp", "GameSound::PlayBGM(\"btn_tap\");"), "game/engine/X.cpp",
         "line 1", "no music named btn_tap in sound/names.txt (it lists btn_tap as an effect)"},
        {"a toggle's effect that is not there",
         Check().CheckSounds("game/engine/X.cpp",
                             "OpenClose(up_screen->sc00_bag_open, open, sound, \"comm_zipp\");"),
         "game/engine/X.cpp", "line 1", "no effect named comm_zipp"},
        {"a scene's bound music that is not there", Check().CheckSceneSounds("scenes/X.json", music_binding),
         "scenes/X.json", "/objects/0/components/0/fields/on_click/0", "no music named no_such_music"},
        {"a listed sound without its file",
         Check().CheckSoundList("se btn_tap\nbgm title\nse no_file_here\n"), "sound/names.txt", "line 3",
         "no file sound/se/no_file_here.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One finding must match in file, place and problem together. Others may stand beside it,
        // since a single breakage can be noticed by more than one rule.
        const bool found = std::any_of(c.findings.begin(), c.findings.end(), [&](const ContentFinding& f) {
            return f.file == c.file && f.place.rfind(c.place, 0) == 0 &&
                   f.problem.find(c.problem) != std::string::npos;
        });
        EXPECT_TRUE(found) << Joined(c.findings);
    }
}

}  // namespace
}  // namespace vn::test
