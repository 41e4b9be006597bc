#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/story/SelectCharacter.h"
#include "game/story/SelectSituation.h"
#include "game/story/TextTag.h"
#include "platform/core/Math.h"

namespace vn {

// One line of a text event; a line whose character is End closes a run and is never shown.
struct TextParameter {
    SelectCharacter character = SelectCharacter::End;
    SelectSituation situation = SelectSituation::None;
    std::int32_t text_position = 0;  // 0 left, 1 centre, 2 right; anything else keeps the alignment
    Color text_color{1, 1, 1, 1};
    std::string text;
    std::vector<TextTag> tags;
};

}  // namespace vn
