#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/questionnaire/LineData.h"

namespace vn::UIQuestionnaire {

inline constexpr const char* kTitleTag = "タイトル";
inline constexpr const char* kLastTag = "ラスト";
inline constexpr const char* kSwitchTag = "アンケート";
inline constexpr const char* kCheckBoxTag = "チェックボックス";
inline constexpr const char* kRadioButtonTag = "ラジオボタン";
inline constexpr const char* kInputSpaceTag = "入力スペース";

// The downloaded definition, read line by line: "TAG/TEXT/EXTRA", "$" for a line break, a line
// starting with "//" a comment. `lines` holds the title first, the questions, and the closing line
// last; it is only usable when `state` is On.
struct QuestionnaireDefinition {
    enum class State { On, Off, NotSwitchedOn, Malformed };
    State state = State::NotSwitchedOn;
    std::vector<LineData> lines;
    std::string error;  // what made it Malformed, with the line number

    static QuestionnaireDefinition Parse(std::string_view text);
};

}  // namespace vn::UIQuestionnaire
