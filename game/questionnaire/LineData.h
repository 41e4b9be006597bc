/*
 * Holds the parts of one definition line. The type of the third argument picks the constructor: a
 * list for a question's answers, a string for the subtitle of the title or closing line; the part
 * not given stays empty.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vn::UIQuestionnaire {

// One recorded line of the questionnaire's definition: the title, a question or the closing line.
class LineData {
  public:
    LineData(std::string tag_text, std::string question_text, std::vector<std::string> answer_texts)
        : tag(std::move(tag_text)), question(std::move(question_text)), answers(std::move(answer_texts)) {}
    LineData(std::string tag_text, std::string question_text, std::string subtitle_text)
        : tag(std::move(tag_text)), question(std::move(question_text)), subtitle(std::move(subtitle_text)) {}

    const std::string& Tag() const { return tag; }
    const std::string& Question() const { return question; }
    const std::string& SubTitle() const { return subtitle; }
    // Returns a copy, unlike the other getters, whose references last only as long as this object.
    std::vector<std::string> Answers() const { return answers; }

  private:
    std::string tag;
    std::string question;
    std::string subtitle;
    std::vector<std::string> answers;
};

}  // namespace vn::UIQuestionnaire
