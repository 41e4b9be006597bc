// The authoring format of story text: what a file may say, and what a broken one costs.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/story/TextEventLoader.h"
#include "tests/game/story/StoryTest.h"

namespace vn::test {
namespace {

using nlohmann::json;

// Feeds the loader from several sides: parsed documents, packaged names, scenes that list events,
// and copies of built objects. The export tests go the other way and write events into the data
// folder.
class TextEventLoaderTest : public StoryTest {};

// The first entry gives its character and situation by name, the second by number, where 1 is
// System and 7 is TextOnly. What the second leaves out must come back as position 0, white and no
// tags.
TEST_F(TextEventLoaderTest, ReadsEveryFieldByNameOrNumberAndFillsTheRest) {
    const json doc = json::parse(R"({
      "event_name": "Chara", "text_log": true,
      "parameters": [
        {"character": "dog_smile", "situation": "Multi_Right", "text_position": 2, "text_color": "#ff000080",
         "text": "ワン！\n案内するよ。", "tags": [{"target": "案内", "tag_code": "[8fd0f0]"}]},
        {"character": 1, "situation": 7, "text": "かけらを探そう。"},
        {"character": "End"}]})");
    std::string error;
    auto event = TextEventLoader::Parse(doc, error);
    ASSERT_TRUE(event) << error;
    EXPECT_EQ(event->event_name, "Chara");
    EXPECT_TRUE(event->text_log);
    ASSERT_EQ(event->parameters.size(), 3u);
    const TextParameter& first = event->parameters[0];
    EXPECT_EQ(first.character, SelectCharacter::dog_smile);
    EXPECT_EQ(first.situation, SelectSituation::Multi_Right);
    EXPECT_EQ(first.text_position, 2);
    EXPECT_FLOAT_EQ(first.text_color.r, 1);
    // The alpha byte 80 in hex is 128, and 128 / 255 is about 0.502, so an exact comparison with
    // 0.5 would fail.
    EXPECT_NEAR(first.text_color.a, 0.5, 0.01);
    EXPECT_EQ(first.text, "ワン！\n案内するよ。");
    ASSERT_EQ(first.tags.size(), 1u);
    EXPECT_EQ(first.tags[0].target, "案内");
    EXPECT_EQ(first.tags[0].tag_code, "[8fd0f0]");
    const TextParameter& second = event->parameters[1];
    EXPECT_EQ(second.character, SelectCharacter::System);
    EXPECT_EQ(second.situation, SelectSituation::TextOnly);
    EXPECT_EQ(second.text_position, 0);
    EXPECT_EQ(second.text_color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(second.tags.empty());
    // IsRunEnd takes an index into parameters. End stands at index 2, while index 1 is still a
    // line of text.
    EXPECT_TRUE(event->IsRunEnd(2));
    EXPECT_FALSE(event->IsRunEnd(1));
}

// Pairs one faulty document with the part of the message that must point to the fault.
struct BrokenCase {
    // Well-formed JSON throughout; the fault lies in what the document says, because a syntax
    // error would already stop json::parse.
    const char* document;
    // Begins with the path to the faulty member, list positions counted from 0. Only a fragment is
    // given, so the remaining wording can change freely.
    const char* where;
};

// Builds on the test framework alone and not on the story fixture, since Parse needs nothing but a
// document and a string for the error.
class TextEventLoaderErrors : public ::testing::TestWithParam<BrokenCase> {};

// Two things are required of a broken document: no event comes back, and the error contains the
// expected place. The full message is printed when the place is not in it.
TEST_P(TextEventLoaderErrors, SayWhereTheFileIsWrong) {
    std::string error;
    EXPECT_FALSE(TextEventLoader::Parse(json::parse(GetParam().document), error));
    EXPECT_NE(error.find(GetParam().where), std::string::npos) << error;
}

// The cases go from the outside inwards: the document, its members, one parameter, one tag. Where
// a good End entry comes first, the path must say 1, which shows that the real position is
// reported. A tag target is a word, optionally followed by a slash and the passage it stands in.
// The passage must occur in the line and the word in the passage; without a slash the word is
// looked for in the line itself. An empty word, as in "/鍵", counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextEventLoaderErrors,
    ::testing::Values(
        BrokenCase{R"([])", "/: expected"}, BrokenCase{R"({"text_log": true})", "/event_name: missing"},
        BrokenCase{R"({"event_name": "A", "text_log": 1})", "/text_log: expected true or false"},
        BrokenCase{R"({"event_name": "A", "parameters": {}})", "/parameters: expected a list"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"text": "x"}]})",
                   "/parameters/0: missing \"character\""},
        BrokenCase{
            R"({"event_name": "A", "parameters": [{"character": "End"}, {"character": "sisors_talk"}]})",
            "/parameters/1/character: unknown character \"sisors_talk\""},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "System", "situation": "Left"}]})",
                   "/parameters/0/situation: unknown situation"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "System", "colour": "#fff"}]})",
                   "/parameters/0/colour: unknown member"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "System", "text_position": "left"}]})",
                   "/parameters/0/text_position: expected 0, 1 or 2"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "System", "text_color": "red"}]})",
                   "/parameters/0/text_color"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "System", "tags": [{"word": "x"}]}]})",
                   "/parameters/0/tags/0/word: unknown member"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "System", "text": "鍵がかかっている。",
                   "tags": [{"target": "鍵", "tag_code": "[ffd45a]/鍵がかかって"}]}]})",
                   "/parameters/0/tags/0/tag_code: \"[ffd45a]/鍵がかかって\" is not one code"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "System", "text": "鍵",
                   "tags": [{"tag_code": "[ffd45a]"}]}]})",
                   "/parameters/0/tags/0/target: missing"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "System", "text": "鍵",
                   "tags": [{"target": "/鍵", "tag_code": "[ffd45a]"}]}]})",
                   "/parameters/0/tags/0/target: missing"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "System", "text": "鍵がかかっている。",
                   "tags": [{"target": "扉/鍵がかかって", "tag_code": "[ffd45a]"}]}]})",
                   "/parameters/0/tags/0/target: \"扉\" does not occur in its passage"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "System", "text": "鍵がかかっている。",
                   "tags": [{"target": "鍵/鍵はないかな", "tag_code": "[ffd45a]"}]}]})",
                   "/parameters/0/tags/0/target: \"鍵はないかな\" does not occur in the line"},
        BrokenCase{R"({"event_name": "A", "parameters": [{"character": "End"}, {"character": "System",
                   "text": "床のタイル", "tags": [{"target": "ベンチ", "tag_code": "Line"}]}]})",
                   "/parameters/1/tags/0/target: \"ベンチ\" does not occur in the line"}));

// A missing End is a complaint and not an error, so the event is still returned. Its single line
// has index 0, and index 1, one past the last entry, counts as the end of the run; a reader
// stepping forward therefore stops.
TEST_F(TextEventLoaderTest, ARunLeftOpenAtTheEndIsReportedAndStillEnds) {
    std::string error;
    auto event = TextEventLoader::Parse(
        json::parse(R"({"event_name": "Open", "parameters": [{"character": "System", "text": "a"}]})"),
        error);
    ASSERT_TRUE(event) << error;
    EXPECT_TRUE(Logged("the last run has no End entry"));
    EXPECT_TRUE(event->IsRunEnd(1));
}

// The source keeps the name that was asked for, folder included, while event_name is the short
// name Talk by which the event is found.
TEST_F(TextEventLoaderTest, LoadsAPackagedFileAndRemembersWhereFrom) {
    std::string error;
    auto event = TextEventLoader::Load("TextTest/Talk", error);
    ASSERT_TRUE(event) << error;
    EXPECT_EQ(event->event_name, "Talk");
    EXPECT_EQ(event->source, "TextTest/Talk");
    EXPECT_FALSE(event->parameters.empty());
}

// For a missing file the error has to name the path below the content folder, so an author can see
// which file was looked for. A name that climbs out of the text folder with ".." gives no event
// either.
TEST_F(TextEventLoaderTest, AMissingFileOrOneOutsideTheContentIsNoEvent) {
    ExpectErrors();
    std::string error;
    EXPECT_FALSE(TextEventLoader::Load("TextTest/NoSuchEvent", error));
    EXPECT_NE(error.find("text/TextTest/NoSuchEvent.json"), std::string::npos) << error;
    EXPECT_FALSE(TextEventLoader::Load("../config/build", error));
}

// One bad name in the list must not cost the whole scene. The missing event keeps its place as an
// entry without parameters, so the list still has two entries and the positions of the others do
// not shift.
TEST_F(TextEventLoaderTest, ASceneListingAMissingFileStillLoadsWithoutIt) {
    ExpectErrors();
    const json scene = json::parse(R"({"objects": [{"name": "Frame", "components": [
        {"type": "Label"},
        {"type": "UI_Text", "fields": {"text_labels": "Frame:Label",
                                       "stage_text": ["TextTest/Item", "TextTest/Missing"]}}]}]})");
    BuildResult built = engine().Loader().BuildFromJson("scenes/Listing.json", scene);
    ASSERT_TRUE(built.ok) << built.error;
    auto* text = built.roots[0]->GetComponent<UI_Text>();
    ASSERT_EQ(text->stage_text.size(), 2u);
    // The good event beside the missing one stays usable by its name.
    EXPECT_TRUE(text->HasEvent("Item"));
    EXPECT_TRUE(text->stage_text[1].parameters.empty());
    EXPECT_TRUE(Logged("text/TextTest/Missing.json"));
}

// The list mixes an event taken from a file with one written out in the scene, and both must
// survive cloning. The named one still knows its source, and the inline one, which has no file to
// be read from again, still has its character and text.
TEST_F(TextEventLoaderTest, ACopyOfTheFrameKeepsItsEvents) {
    const json scene = json::parse(R"({"objects": [{"name": "Frame", "components": [
        {"type": "Label"},
        {"type": "UI_Text", "fields": {"text_labels": "Frame:Label", "stage_text": ["TextTest/Item",
          {"event_name": "Inline", "parameters": [{"character": "bill_kuwa", "text": "こら！"}, {"character": "End"}]}]}}]}]})");
    BuildResult built = engine().Loader().BuildFromJson("scenes/Copy.json", scene);
    ASSERT_TRUE(built.ok) << built.error;
    auto copy = engine().Loader().Clone(*built.roots[0]);
    ASSERT_TRUE(copy);
    // Read from the copy and not from the built root, whose events would be there in any case.
    auto* text = copy->GetComponent<UI_Text>();
    ASSERT_EQ(text->stage_text.size(), 2u);
    EXPECT_EQ(text->stage_text[0].source, "TextTest/Item");
    const TextParameter* line = text->FindTextEvent("Inline")->Line(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->character, SelectCharacter::bill_kuwa);
    EXPECT_EQ(line->text, "こら！");
}

// A line is written as its expression name, a colon and the text with its own line feeds kept. An
// End entry adds only line feeds and no name, so runs appear as blocks set apart by blank lines.
TEST_F(TextEventLoaderTest, TheDeveloperExportWritesEveryLineAndRunEnd) {
    const TextEvent event = Event("Chara", {Line(SelectCharacter::dog_smile, "ワン！\n案内するよ。"),
                                            EndLine(), Line(SelectCharacter::System, "かけら"), EndLine()});
    ASSERT_TRUE(event.TextExport(data_dir()));
    // Binary mode hands over the line feeds exactly as they stand in the file, with no platform
    // translation, so the comparison covers every byte.
    std::ifstream file(data_dir() / "Chara.txt", std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "dog_smile:\nワン！\n案内するよ。\n\n\n\n\n\nSystem:\nかけら\n\n\n\n\n\n\n");
    ASSERT_TRUE(event.TextExport(data_dir()));  // replaces the old file
}

// The event name becomes the file name, so names that climb up, contain a slash, are just ".." or
// are empty have to be refused.
TEST_F(TextEventLoaderTest, TheExportKeepsItsFileInsideTheFolder) {
    ExpectErrors();
    for (const char* name : {"../Chara", "a/b", "..", ""}) {
        TextEvent event = Event(name, {EndLine()});
        EXPECT_FALSE(event.TextExport(data_dir())) << name;
    }
    // The parent folder is where "../Chara" would have landed; a false result alone would not show
    // that nothing was written.
    EXPECT_FALSE(std::filesystem::exists(data_dir().parent_path() / "Chara.txt"));
}

}  // namespace
}  // namespace vn::test
