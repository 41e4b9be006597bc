/*
 * Defines the portrait changes a story line can ask for, together with the name table and the
 * codec specialisation that let data fields hold them.
 */
#pragma once
#include <array>
#include <span>

#include "platform/ui/UiCodecs.h"

namespace vn {

// How the portraits change when a line starts.
enum class SelectSituation {
    // Values count up from None = 0 to TextOnly = 7. Story files may give the number instead of
    // the name, so a member inserted in the middle would change what those numbers mean.
    None,
    Single_Left,
    Single_Right,
    Single_Center,
    Multi_Left,
    Multi_Right,
    Multi_Center,
    TextOnly,
};

inline std::span<const EnumName<SelectSituation>> Names(SelectSituation) {
    using S = SelectSituation;
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr std::array<EnumName<S>, 8> names{{{S::None, "None"},
                                                       {S::Single_Left, "Single_Left"},
                                                       {S::Single_Right, "Single_Right"},
                                                       {S::Single_Center, "Single_Center"},
                                                       {S::Multi_Left, "Multi_Left"},
                                                       {S::Multi_Right, "Multi_Right"},
                                                       {S::Multi_Center, "Multi_Center"},
                                                       {S::TextOnly, "TextOnly"}}};
    return names;
}

template <>
struct FieldCodec<SelectSituation> : NamedEnumCodec<SelectSituation> {};

}  // namespace vn
