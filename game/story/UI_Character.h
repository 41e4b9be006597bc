#pragma once
#include <string>
#include <vector>

#include "game/engine/PortraitLayer.h"
#include "game/story/SelectCharacter.h"
#include "game/story/StructCodec.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace vn {

// The speakers' portraits above the text frame: left, right and centre places, a face per expression.
// It fills the engine's portrait port; `chara_coins_body` is the port's.
class UI_Character : public PortraitLayer {
  public:
    // One expression of one speaker; several entries may share a portrait and differ in the face.
    struct Character {
        std::string name;          // as the backlog shows it: "はさみ"
        std::string now_position;  // "left", "right", "center", or "" before it was first shown
        Ref<Sprite> sprite2d;      // the portrait; its child "Face" switches to the expression
        SelectCharacter tag = SelectCharacter::End;
    };

    // A place takes a portrait only while its marker is disabled.
    Ref<Sprite> chara_left;
    Ref<Sprite> chara_right;
    Ref<Sprite> chara_center;
    Ref<Label> name_labels;
    std::vector<Character> setting;

    // `position` is "Left", "Right", "Center", "None" (only the spotlight) or "TextOnly" (nothing).
    void CharacterShow(SelectCharacter character, const std::string& position);
    // "all", "left", "right" or "center": hides the portraits standing there.
    void CharacterHide(const std::string& position) override;
    // Every portrait, and `portrait`, at full brightness.
    void CharacterSpot(Sprite* portrait);
    std::string CharacterName(SelectCharacter character) const;
};

const std::vector<StructMember<UI_Character::Character>>& Members(const UI_Character::Character*);
template <>
struct FieldCodec<UI_Character::Character> : StructCodec<UI_Character::Character> {};

}  // namespace vn
