// Typing one line into the label: parts and line feeds, tags that take no time, speeds, and skips.
#include <algorithm>

#include "tests/game/story/StoryTest.h"

namespace vn::test {
namespace {

// Each test starts a typing task with Type, steps frames until text_completed turns true, and
// judges the texts the label passed through on the way.
class TypingTest : public StoryTest {
  protected:
    void SetUp() override {
        StoryTest::SetUp();
        text_ = TypingText();
    }

    // The index picks the line inside the event, so a test can start a later line while an earlier
    // one is still typing.
    void Type(const TextEvent& event, int index = 0) {
        text_->StartTask(text_->TextScrollShow(label_, event, index), "test.TextScrollShow");
    }

    // Frame numbers at which the label's text changed, with the text it changed to.
    std::vector<std::pair<int, std::string>> Timeline(int limit = 600) {
        std::vector<std::pair<int, std::string>> out;
        // Starts from the text already showing, so whatever Type put up at once is not an entry.
        // Five characters with the first shown immediately give four entries.
        std::string last = label_->text;
        // Completion is checked before the step, so the text that arrives in the finishing frame
        // is still recorded. The limit ends the loop if typing never completes.
        for (int frame = 1; frame <= limit && !text_->text_completed; ++frame) {
            player().Frames(1);
            if (label_->text != last) out.emplace_back(frame, last = label_->text);
        }
        return out;
    }

    UI_Text* text_ = nullptr;
};

TEST_F(TypingTest, ALineFeedEndsTheFirstPartBeforeTheSecondBegins) {
    Type(Event("Talk", {Line(SelectCharacter::System, "あい\nうえ"), EndLine()}));
    EXPECT_FALSE(text_->text_completed);
    const std::vector<std::string> seen = Watch([&] { return text_->text_completed; });
    // The calls to back() below need at least one text, hence the assert.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "あい\nうえ");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "あい"), seen.end());
    for (const std::string& s : seen) {
        EXPECT_EQ(std::string("あい\nうえ").rfind(s, 0), 0u) << "not a prefix: " << s;
        // A text holding the first character of the second part must already hold the line feed.
        if (s.find("う") != std::string::npos) {
            EXPECT_NE(s.find('\n'), std::string::npos) << s;
        }
    }
}

TEST_F(TypingTest, ASkipShowsBothPartsAtOnceAndTheStoppedTypingAddsNothing) {
    const TextEvent event = Event("Talk", {Line(SelectCharacter::System, "あい\nうえ"), EndLine()});
    Type(event);
    player().Frames(2);
    // The skip proves something only if typing is still under way after two frames.
    ASSERT_NE(label_->text, "あい\nうえ");
    text_->TextSkipShow(label_, event, 0);
    EXPECT_TRUE(text_->text_completed);
    EXPECT_EQ(label_->text, "あい\nうえ");
    // These frames would let a task that survived the skip write to the label again.
    player().Frames(30);
    EXPECT_EQ(label_->text, "あい\nうえ");
    EXPECT_EQ(text_->RunningTaskCount(), 0u);
}

TEST_F(TypingTest, ASpeedTagSlowsItsWordAndTheNextCharacterIsBackToTheDefault) {
    Type(Event("Talk", {Line(SelectCharacter::System, "あいうえお", {{"うえ", "[w0.2]"}}), EndLine()}));
    const auto timeline = Timeline();
    ASSERT_TRUE(text_->text_completed);
    std::vector<int> at;  // frame at which each character appeared
    for (const auto& [frame, text] : timeline) at.push_back(frame);
    ASSERT_EQ(timeline.back().second, "あいうえお");
    // The entries are い, う, え and お, so at[1] belongs to う and at[2] to え.
    ASSERT_EQ(at.size(), 4u) << "the first character appears as the line starts";
    // う follows い after the default wait of a frame; え and お each come 0.2 s after the one before.
    EXPECT_EQ(at[1] - at[0], 1);
    // A wait comes after its character: the slow う delays え, and the slow え delays お. At 60 frames
    // a second 0.2 s is 12 frames, and the bounds leave one frame either way.
    EXPECT_GE(at[2] - at[1], 11);
    EXPECT_GE(at[3] - at[2], 11);
    EXPECT_LE(at[3] - at[2], 13);
}

TEST_F(TypingTest, ASkippedSpeedTagLeavesThePlainWord) {
    const TextEvent event =
        Event("Talk", {Line(SelectCharacter::System, "あいうえお", {{"うえ", "[w0.2]"}}), EndLine()});
    Type(event);
    // Three frames in, the line is still being typed, and the skip must show the word without its
    // [w0.2].
    player().Frames(3);
    text_->TextSkipShow(label_, event, 0);
    EXPECT_EQ(label_->text, "あいうえお");
}

TEST_F(TypingTest, ASpeedTagWithoutANumberTypesOneCharacterAFrame) {
    Type(Event("Talk", {Line(SelectCharacter::System, "あいうえ", {{"いう", "[w]"}}), EndLine()}));
    const auto timeline = Timeline();
    ASSERT_EQ(timeline.back().second, "あいうえ");
    // Characters inside the tag and after it must all be one frame apart, as with the default
    // wait.
    for (std::size_t i = 1; i < timeline.size(); ++i) EXPECT_EQ(timeline[i].first - timeline[i - 1].first, 1);
}

TEST_F(TypingTest, ColourMarkupArrivesWholeAndTakesNoTime) {
    Type(Event("Talk", {Line(SelectCharacter::System, "最終列車まで", {{"列車", "[ffd45a]"}}), EndLine()}));
    const std::vector<std::string> seen = Watch([&] { return text_->text_completed; });
    EXPECT_EQ(seen.back(), "最終[ffd45a]列車[-]まで");
    // Equal bracket counts in each text show that a tag is never seen half typed.
    for (const std::string& s : seen)
        EXPECT_EQ(std::count(s.begin(), s.end(), '['), std::count(s.begin(), s.end(), ']')) << s;
    // The closing [-] must not be there yet when the first coloured character shows, so this text
    // has an opening tag only.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "最終[ffd45a]列"), seen.end());
}

TEST_F(TypingTest, AnUnclosedBracketIsTypedAsPlainText) {
    Type(Event("Talk", {Line(SelectCharacter::System, "残り[3"), EndLine()}));
    const std::vector<std::string> seen = Watch([&] { return text_->text_completed; });
    // The bracket has to show up as a character of its own, before the 3 that follows it.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "残り["), seen.end());
    EXPECT_EQ(seen.back(), "残り[3");
}

TEST_F(TypingTest, ANewLineTakesTheLabelFromTheOneStillTyping) {
    const TextEvent event = Event("Talk", {Line(SelectCharacter::System, "ながいながい\nいちぎょうめ"),
                                           Line(SelectCharacter::System, "つぎ"), EndLine()});
    Type(event, 0);
    player().Frames(3);
    Type(event, 1);
    Watch([&] { return text_->text_completed; });
    // Extra frames after completion would expose the first line's task if it still wrote its
    // second part.
    player().Frames(30);
    EXPECT_EQ(label_->text, "つぎ");
}

}  // namespace
}  // namespace vn::test
