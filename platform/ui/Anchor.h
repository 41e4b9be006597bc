#pragma once
#include <array>
#include <span>

#include "platform/ui/UiCodecs.h"
#include "platform/ui/Widget.h"

namespace vn {

// Row by row from the bottom-left: Anchor.cpp derives the point from the order.
enum class AnchorSide { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

inline std::span<const EnumName<AnchorSide>> Names(AnchorSide) {
    static constexpr std::array<EnumName<AnchorSide>, 9> names{{{AnchorSide::BottomLeft, "bottom_left"},
                                                                {AnchorSide::Bottom, "bottom"},
                                                                {AnchorSide::BottomRight, "bottom_right"},
                                                                {AnchorSide::Left, "left"},
                                                                {AnchorSide::Center, "center"},
                                                                {AnchorSide::Right, "right"},
                                                                {AnchorSide::TopLeft, "top_left"},
                                                                {AnchorSide::Top, "top"},
                                                                {AnchorSide::TopRight, "top_right"}}};
    return names;
}
template <>
struct FieldCodec<AnchorSide> : NamedEnumCodec<AnchorSide> {};

// Keeps its object's position on a side or corner of the logical screen (as the UI camera shows it)
// or of a container widget, shifted by `pixel_offset`. Put the widget's pivot on the same corner
// to sit flush in it. Runs in LateUpdate, after whatever moved the container this frame.
class Anchor : public Component {
  public:
    AnchorSide side = AnchorSide::Center;
    Vec2 pixel_offset;
    Ref<Widget> container;  // none: the screen

    // Where the anchored point is now, in world units.
    Vec2 TargetPoint() const;
    void Reposition();

    void Start() override { Reposition(); }
    void LateUpdate() override { Reposition(); }
};

}  // namespace vn
