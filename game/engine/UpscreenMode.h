#pragma once
#include <array>
#include <span>

#include "platform/ui/UiCodecs.h"

namespace vn {

// How a close-up opens: "upscreen" with its sound, "item" for an item just picked up (the item boxes
// wait for the back button), "soundoff" silently. Scene files name the mode by its word.
enum class UpscreenMode { Upscreen, Item, SoundOff };

inline std::span<const EnumName<UpscreenMode>> Names(UpscreenMode) {
    static constexpr std::array<EnumName<UpscreenMode>, 3> names{{{UpscreenMode::Upscreen, "upscreen"},
                                                                  {UpscreenMode::Item, "item"},
                                                                  {UpscreenMode::SoundOff, "soundoff"}}};
    return names;
}

template <>
struct FieldCodec<UpscreenMode> : NamedEnumCodec<UpscreenMode> {};

}  // namespace vn
