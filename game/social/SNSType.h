#pragma once
#include <array>
#include <span>

#include "platform/ui/UiCodecs.h"

namespace vn {

// The network a share button is for; scene files name it by its word.
enum class SNSType { Twitter = 0, LINE = 1, LINE_FRIENDS = 2, FaceBook = 3, All = 4 };

inline std::span<const EnumName<SNSType>> Names(SNSType) {
    static constexpr std::array<EnumName<SNSType>, 5> names{{{SNSType::Twitter, "Twitter"},
                                                             {SNSType::LINE, "LINE"},
                                                             {SNSType::LINE_FRIENDS, "LINE_FRIENDS"},
                                                             {SNSType::FaceBook, "FaceBook"},
                                                             {SNSType::All, "All"}}};
    return names;
}

template <>
struct FieldCodec<SNSType> : NamedEnumCodec<SNSType> {};

}  // namespace vn
