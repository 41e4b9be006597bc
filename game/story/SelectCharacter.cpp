/*
 * Translates SelectCharacter values to their names and back, with one constant table behind all
 * three functions. Both lookups scan it from the start; a miss gives an empty view in one
 * direction and nullopt in the other.
 */
#include "game/story/SelectCharacter.h"

namespace vn {

namespace {

using C = SelectCharacter;

// A new enum member needs a row here and a higher count. Too many rows for the count fail to
// compile, but too few compile and leave default entries at the end.
constexpr std::array<EnumName<C>, 36> kNames{{
    {C::End, "End"},
    {C::System, "System"},
    {C::Unknown, "Unknown"},
    {C::scissors_kira, "scissors_kira"},
    {C::scissors_smile, "scissors_smile"},
    {C::scissors_talk, "scissors_talk"},
    {C::scissors_think, "scissors_think"},
    {C::scissors_normal, "scissors_normal"},
    {C::bill_kuwa, "bill_kuwa"},
    {C::bill_smile, "bill_smile"},
    {C::bill_talk, "bill_talk"},
    {C::bill_normal, "bill_normal"},
    {C::coin_01_smile, "coin_01_smile"},
    {C::coin_01_talk, "coin_01_talk"},
    {C::coin_01_think, "coin_01_think"},
    {C::coin_01_normal, "coin_01_normal"},
    {C::coin_02_smile, "coin_02_smile"},
    {C::coin_02_talk, "coin_02_talk"},
    {C::coin_02_think, "coin_02_think"},
    {C::coin_02_normal, "coin_02_normal"},
    {C::hato_normal, "hato_normal"},
    {C::dog_shock, "dog_shock"},
    {C::dog_smile, "dog_smile"},
    {C::dog_talk, "dog_talk"},
    {C::dog_think, "dog_think"},
    {C::dog_normal, "dog_normal"},
    {C::woman_cry, "woman_cry"},
    {C::woman_smile, "woman_smile"},
    {C::woman_talk, "woman_talk"},
    {C::woman_think, "woman_think"},
    {C::woman_normal, "woman_normal"},
    {C::man_cry, "man_cry"},
    {C::man_smile, "man_smile"},
    {C::man_talk, "man_talk"},
    {C::man_think, "man_think"},
    {C::man_normal, "man_normal"},
}};

}  // namespace

// The argument only selects the overload by its type; its value is ignored, so callers can pass
// SelectCharacter{}.
std::span<const EnumName<SelectCharacter>> Names(SelectCharacter) {
    return kNames;
}

std::string_view MemberName(SelectCharacter character) {
    for (const auto& n : kNames)
        if (n.value == character) return n.name;
    return {};
}

// The match is exact and case-sensitive: "dog_talk" is found, while "Dog_talk" and "dog" give
// nullopt.
std::optional<SelectCharacter> SelectCharacterNamed(std::string_view name) {
    for (const auto& n : kNames)
        if (n.name == name) return n.value;
    return std::nullopt;
}

}  // namespace vn
