// The answers the explorer enters on each kind of puzzle input come from the input's own fields and
// the controls the scene binds to it: the right answer and one wrong one, with the confirm key where
// the input does not check by itself.
#include <algorithm>

#include "apps/explore/PuzzleMoves.h"
#include "platform/core/SceneLoader.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {
namespace {

// Builds the JSON of one child that can be tapped: a collider and a Button whose click calls
// `method` on `target`. `arg` is pasted in as raw JSON, so a string argument must bring its own
// quotes, as the keyboard cases do, and an empty one leaves the field out altogether.
std::string Key(const std::string& name, const std::string& target, const std::string& method,
                const std::string& arg) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "BoxCollider2D", "fields": {"size": [40, 40]}},
        {"type": "Button", "fields": {"auto_collider": false, "on_click": [{"target": ")" +
           target + R"(", "method": ")" + method + "\"" + (arg.empty() ? "" : ", \"arg\": " + arg) + "}]}}]}";
}

// One kind of input with the moves it must yield. Only the moves listed here are looked up, so
// further ones that PuzzleMoves offers do not fail the test.
struct Case {
    const char* input;
    std::string objects;                                                  // the children of the root "P"
    std::vector<std::pair<std::string, std::vector<std::string>>> moves;  // label, lines
};

// Each case pairs a right answer with a wrong one. Paths begin with "P/" because MovesOf hangs the
// objects under a root of that name, and a target adds the component's type after a colon.
std::vector<Case> Cases() {
    const std::string pad = "P/Pad:Gimmic_Tenkey";
    const std::string row = "P/Row:Gimmic_ToggleObject";
    const std::string soft = "P/Soft:SoftKeyboard";
    // The expected taps follow from the fields. On the first keypad, "21" is K2, K1 and Check, and
    // the wrong "22" differs in the last digit only. On the toggle row, "12" takes one tap on E0
    // and two on E1, and "22" two on each. The soft keyboard spells its word with the single key
    // Kippu although Ki, Tsu and Pu would also do, and the blank or line break that ends a key's
    // text does not stop the match. On the board, answer "1" is the index of P1 in set_space,
    // hence the drag to 200 300.
    return {
        {"a keypad without its own check: the code, then the confirm key",
         R"({"name": "Pad", "components": [{"type": "Gimmic_Tenkey", "fields": {"tenkey_obj": ["P/K0", "P/K1", "P/K2"],
             "answer_text": "21", "input_max": 2, "autocheck": false}}]},)" +
             Key("K0", pad, "TenkeyInput", "0") + "," + Key("K1", pad, "TenkeyInput", "1") + "," +
             Key("K2", pad, "TenkeyInput", "2") + "," + Key("Check", pad, "TenkeyInput", "100") + "," +
             Key("Reset", pad, "TenkeyInput", "101"),
         {{"enter 21 on P/Pad:Gimmic_Tenkey",
           {"tap P/K2", "wait 0.200000", "tap P/K1", "wait 0.200000", "tap P/Check", "wait 0.200000"}},
          {"enter 22 on P/Pad:Gimmic_Tenkey",
           {"tap P/K2", "wait 0.200000", "tap P/K2", "wait 0.200000", "tap P/Check", "wait 0.200000"}}}},
        {"a keypad that checks by itself: the code alone, the wrong one on a key the pad has",
         R"({"name": "Pad", "components": [{"type": "Gimmic_Tenkey", "fields": {"tenkey_obj": ["P/K0", "P/K1"],
             "answer_text": "1", "input_max": 1, "autocheck": true}}]},)" +
             Key("K0", pad, "TenkeyInput", "0") + "," + Key("K1", pad, "TenkeyInput", "1"),
         {{"enter 1 on P/Pad:Gimmic_Tenkey", {"tap P/K1", "wait 0.200000"}},
          {"enter 0 on P/Pad:Gimmic_Tenkey", {"tap P/K0", "wait 0.200000"}}}},
        {"a toggle row with a confirm key: each element turned to its value, then the key",
         R"({"name": "Row", "components": [{"type": "Gimmic_ToggleObject", "fields": {"input_objs": ["P/E0", "P/E1"],
             "answer_text": "12", "input_max": 3}}]},)" +
             Key("E0", row, "ToggleInput", "0") + "," + Key("E1", row, "ToggleInput", "1") + "," +
             Key("Check", row, "ToggleCheck", ""),
         {{"set 12 on P/Row:Gimmic_ToggleObject", {"tap P/E0", "tap P/E1", "tap P/E1", "tap P/Check"}},
          {"set 22 on P/Row:Gimmic_ToggleObject",
           {"tap P/E0", "tap P/E0", "tap P/E1", "tap P/E1", "tap P/Check"}}}},
        {"an on-screen keyboard: the word letter by letter, longest key first, then the check key",
         R"({"name": "Shown", "components": [{"type": "Label"}]},
            {"name": "Soft", "components": [{"type": "SoftKeyboard", "fields": {"input_label": "P/Shown:Label",
             "answer_text": ["きっぷ"]}}]},)" +
             Key("Ki", soft, "TextInput", R"("き\n")") + "," + Key("Tsu", soft, "TextInput", R"("っ")") +
             "," + Key("Kippu", soft, "TextInput", R"("きっぷ　")") + "," +
             Key("Pu", soft, "TextInput", R"("ぷ")") + "," + Key("Check", soft, "TextCheck", ""),
         {{"type \"きっぷ\" on P/Soft:SoftKeyboard", {"tap P/Kippu", "tap P/Check"}},
          {"type a wrong word on P/Soft:SoftKeyboard", {"tap P/Ki", "tap P/Check"}}}},
        {"a keyboard fed by a text field: the word typed into the field",
         R"({"name": "Shown", "components": [{"type": "Label"}]},
            {"name": "Field", "components": [{"type": "BoxCollider2D", "fields": {"size": [40, 40]}},
             {"type": "InputField", "fields": {"label": "P/Shown:Label"}}]},
            {"name": "Board", "components": [{"type": "Gimmic_Keyboard", "fields": {"input_label": "P/Shown:Label",
             "answer_text": ["ab"]}}]},)" +
             Key("Check", "P/Board:Gimmic_Keyboard", "TextCheck", ""),
         {{"type \"ab\" on P/Board:Gimmic_Keyboard", {"tap P/Field", "type \"ab\"", "tap P/Check"}},
          {"type \"aba\" on P/Board:Gimmic_Keyboard", {"tap P/Field", "type \"aba\"", "tap P/Check"}}}},
        {"a placement board: the piece onto the place the answer names, and onto another",
         R"({"name": "Cam", "components": [{"type": "Camera", "fields": {"is_ui": true}}]},
            {"name": "Board", "components": [{"type": "Gimmic_DragObject", "fields": {"set_space": ["P/P0", "P/P1"],
             "drag_obj": ["P/Piece"], "answer_text": "1", "autocheck": true}}]},
            {"name": "P0", "position": [100, 300, 0], "components": [{"type": "BoxCollider2D", "fields": {"size": [40, 40]}},
             {"type": "PhysicsTriggerRelay", "fields": {"target": ["P/Piece"]}}]},
            {"name": "P1", "position": [200, 300, 0], "components": [{"type": "BoxCollider2D", "fields": {"size": [40, 40]}},
             {"type": "PhysicsTriggerRelay", "fields": {"target": ["P/Piece"]}}]},
            {"name": "Piece", "position": [150, 100, 0], "components": [{"type": "BoxCollider2D", "fields": {"size": [40, 40]}},
             {"type": "DragMoveObject"}]})",
         {{"drag P/Piece onto P/P1", {"drag P/Piece 200 300 0.4"}},
          {"drag P/Piece onto the wrong place", {"drag P/Piece 100 300 0.4"}}}},
    };
}

// Builds a case's objects in the fixture's running engine and asks PuzzleMoves about them. The
// control pointers handed back refer to objects in the scene, so they are good only until the test
// destroys its roots.
class PuzzleMovesTest : public EngineFixture {
  protected:
    std::vector<SearchMove> MovesOf(const std::string& objects, std::vector<const GameObject*>& controls) {
        SceneLoader loader(VN_CONTENT_DIR);
        const auto document =
            nlohmann::json::parse(R"({"objects": [{"name": "P", "children": [)" + objects + "]}]}");
        // The function returns a value, which rules out the ASSERT macros, so a failed build is
        // noted with EXPECT and yields no moves. The test then stops at the first label it cannot
        // find.
        BuildResult built = loader.BuildFromJson("puzzles", document);
        EXPECT_TRUE(built.ok) << built.error;
        if (!built.ok) return {};
        // The test finds the roots again by this scene name when it clears up, so the two must
        // stay the same.
        Scene* scene = engine().Scenes().CreateScene("Puzzles");
        for (auto& root : built.roots) scene->AddRoot(std::move(root));
        // The frame has to run before PuzzleMoves looks at the inputs, or it would read them
        // before they have started.
        player().Frames(1);  // the inputs start
        // The predicate accepts each object, so none of the expected controls can drop out on its
        // account.
        PuzzleMoves puzzles(engine().Scenes(), [](const GameObject&) { return true; });
        std::vector<SearchMove> moves = puzzles.Moves();
        controls = puzzles.Controls();
        return moves;
    }
};

// The cases share one engine and run in turn. Each is checked in two ways: the expected moves must
// exist with exactly these lines in this order, and the targets of all moves, expected or not,
// must be among the controls that PuzzleMoves reports.
TEST_F(PuzzleMovesTest, EachInputIsAnsweredRightAndWrongOnItsOwnControls) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.input);
        std::vector<const GameObject*> controls;
        const std::vector<SearchMove> moves = MovesOf(c.objects, controls);
        for (const auto& [label, lines] : c.moves) {
            // Before C++20 a lambda cannot capture a structured binding, so the label goes through
            // an ordinary reference.
            const std::string& wanted = label;
            const auto it = std::find_if(moves.begin(), moves.end(),
                                         [&](const SearchMove& m) { return m.label == wanted; });
            // This has to be an ASSERT, since the next line reads through the iterator. A missing
            // label therefore ends the whole test and leaves the later cases untried.
            ASSERT_NE(it, moves.end()) << label;
            EXPECT_EQ(it->lines, lines) << label;
        }
        // The controls an answer uses are not tapped one by one besides.
        for (const SearchMove& m : moves)
            for (const std::string& target : m.targets)
                EXPECT_NE(std::find_if(controls.begin(), controls.end(),
                                       [&](const GameObject* o) { return o->Path() == target; }),
                          controls.end())
                    << target;
        // Each case calls its root P and reuses names such as Pad, Check and Board. Roots left
        // over from one case would make the paths of the next name two objects.
        for (Scene* scene : engine().Scenes().AllScenes())
            if (scene->Name() == "Puzzles")
                for (GameObject* root : scene->RootObjects()) engine().Scenes().Destroy(root);
        player().Frames(1);
    }
}

}  // namespace
}  // namespace vn::test
