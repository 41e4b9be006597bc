#pragma once
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/ui/UiCodecs.h"

namespace vn {

// Speaker and expression of a line; the member name is also the face sprite's name.
enum class SelectCharacter {
    End,
    System,
    Unknown,
    scissors_kira,
    scissors_smile,
    scissors_talk,
    scissors_think,
    scissors_normal,
    bill_kuwa,
    bill_smile,
    bill_talk,
    bill_normal,
    coin_01_smile,
    coin_01_talk,
    coin_01_think,
    coin_01_normal,
    coin_02_smile,
    coin_02_talk,
    coin_02_think,
    coin_02_normal,
    hato_normal,
    dog_shock,
    dog_smile,
    dog_talk,
    dog_think,
    dog_normal,
    woman_cry,
    woman_smile,
    woman_talk,
    woman_think,
    woman_normal,
    man_cry,
    man_smile,
    man_talk,
    man_think,
    man_normal,
};

std::span<const EnumName<SelectCharacter>> Names(SelectCharacter);
// "coin_01_smile" for coin_01_smile; "" for a value outside the list.
std::string_view MemberName(SelectCharacter character);
std::optional<SelectCharacter> SelectCharacterNamed(std::string_view name);

template <>
struct FieldCodec<SelectCharacter> : NamedEnumCodec<SelectCharacter> {};

}  // namespace vn
