/*
 * Describes the UI components to the component registry, giving each type a name along with its
 * fields and callable methods. A single call to RegisterUiComponents does the work, as a series of
 * chained calls per type. Order matters where a type inherits: Widget comes before the types built
 * on it, and Tweener before the concrete tweens. The quoted names are separate from the C++ ones,
 * so renaming a member in code leaves its registered name alone, while editing a string changes
 * it.
 */
#include "platform/ui/RegisterUi.h"

#include "platform/core/Registry.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimator.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TransformTween.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/Widget.h"

namespace vn {

namespace {

// The concrete tweens differ only in what `from` and `to` hold.
template <class T>
void RegisterTween(const std::string& name) {
    // The word template is needed because the type Register returns depends on T; without it the
    // compiler would read the following < as a comparison. T must have public members from and to,
    // and their types may differ from one tween to the next.
    ComponentRegistry::Instance()
        .Register<T>(name)
        .template Inherits<Tweener>()
        .Field("from", &T::from)
        .Field("to", &T::to);
}

}  // namespace

// Fields are optional unless marked required; the defaults are the member initialisers. Base types come first
// so the derived ones can inherit their fields and methods.
void RegisterUiComponents() {
    // The same instance that RegisterTween fetches for itself, so its types land beside the ones
    // registered here.
    auto& registry = ComponentRegistry::Instance();

    // Sprite, Slider and Label below inherit these four fields, which is why their own lists leave
    // them out.
    registry.Register<Widget>("Widget")
        .Field("size", &Widget::size)
        .Field("pivot", &Widget::pivot)
        .Field("color", &Widget::color)
        .Field("depth", &Widget::depth);
    registry.Register<Sprite>("Sprite")
        .Inherits<Widget>()
        .Field("art", &Sprite::art)
        .Field("flip_x", &Sprite::flip_x)
        .Field("flip_y", &Sprite::flip_y)
        .Field("uv_offset", &Sprite::uv_offset)
        .Field("uv_scale", &Sprite::uv_scale)
        .Field("keep_aspect", &Sprite::keep_aspect)
        .Method("SetArt", &Sprite::SetArt);
    registry.Register<Slider>("Slider")
        .Inherits<Widget>()
        .Field("value", &Slider::value)
        .Field("fill_color", &Slider::fill_color);
    // Setting a field directly works as well as calling its method, because the two setters only
    // assign and Label compares its inputs when it lays out. The inherited size starts at zero for
    // a label, as its constructor sets it, so one given no size takes that of its printed text.
    registry.Register<Label>("Label")
        .Inherits<Widget>()
        .Field("text", &Label::text)
        .Field("font_size", &Label::font_size)
        .Field("alignment", &Label::alignment)
        .Field("spacing_x", &Label::spacing_x)
        .Field("spacing_y", &Label::spacing_y)
        .Field("max_characters", &Label::max_characters)
        .Method("SetText", &Label::SetText)
        .Method("SetMaxCharacters", &Label::SetMaxCharacters);
    // Panel is no Widget, so this depth is its own member and not the inherited one. Leaving clip
    // out keeps it nullopt, and the panel then adds no clipping of its own.
    registry.Register<Panel>("Panel")
        .Field("depth", &Panel::depth)
        .Field("alpha", &Panel::alpha)
        .Field("clip", &Panel::clip);
    registry.Register<Anchor>("Anchor")
        .Field("side", &Anchor::side)
        .Field("pixel_offset", &Anchor::pixel_offset)
        .Field("container", &Anchor::container);
    registry.Register<ScrollView>("ScrollView")
        .Field("content", &ScrollView::content)
        .Field("vertical", &ScrollView::vertical)
        .Field("horizontal", &ScrollView::horizontal)
        .Method("ResetPosition", &ScrollView::ResetPosition);
    // The name is enough: the component has no settings and finds its scroll view by searching
    // upwards at each event.
    registry.Register<DragScrollView>("DragScrollView");
    // InputField adds its own listener to on_click when it starts, so a button on the same object
    // can carry other listeners as well.
    registry.Register<Button>("Button")
        .Field("on_click", &Button::on_click)
        .Field("is_enabled", &Button::is_enabled)
        .Field("auto_collider", &Button::auto_collider)
        .Field("target", &Button::target)
        .Field("hover_color", &Button::hover_color)
        .Field("pressed_color", &Button::pressed_color)
        .Field("disabled_color", &Button::disabled_color)
        .Method("Click", &Button::Click)
        .Method("EnableButton", &Button::EnableButton)
        .Method("DisableButton", &Button::DisableButton);
    // This is the component type; the Toggle listed with the Tweener methods is a member function
    // and unrelated to it.
    registry.Register<Toggle>("Toggle")
        .Field("value", &Toggle::value)
        .Field("group", &Toggle::group)
        .Field("checkmark", &Toggle::checkmark)
        .Field("on_change", &Toggle::on_change)
        .Method("Tap", &Toggle::Tap);
    // The label is the one field in this function marked as required, since without it Show
    // returns early and nothing typed would be seen. Text given as a field is stored directly,
    // without passing through Edit, and appears when Start calls Show.
    registry.Register<InputField>("InputField")
        .Field("label", &InputField::label, FieldUse::Required)
        .Field("text", &InputField::text)
        .Field("placeholder", &InputField::placeholder)
        .Field("max_characters", &InputField::max_characters)
        .Field("placeholder_color", &InputField::placeholder_color)
        .Field("on_change", &InputField::on_change)
        .Method("Focus", &InputField::Focus);
    registry.Register<SpriteAnimator>("SpriteAnimator")
        .Field("frames", &SpriteAnimator::frames)
        .Field("fps", &SpriteAnimator::fps)
        .Field("loop", &SpriteAnimator::loop)
        .Field("play_on_start", &SpriteAnimator::play_on_start)
        .Field("ignore_time_scale", &SpriteAnimator::ignore_time_scale)
        .Field("on_finished", &SpriteAnimator::on_finished)
        .Method("Play", &SpriteAnimator::Play)
        .Method("Stop", &SpriteAnimator::Stop);

    // A bare Tweener is a timer: its on_finished fires after delay + duration.
    registry.Register<Tweener>("Tweener")
        .Field("duration", &Tweener::duration)
        .Field("delay", &Tweener::delay)
        .Field("curve", &Tweener::curve)
        .Field("curve_keys", &Tweener::curve_keys)
        .Field("style", &Tweener::style)
        .Field("ignore_time_scale", &Tweener::ignore_time_scale)
        .Field("tween_group", &Tweener::tween_group)
        .Field("on_finished", &Tweener::on_finished)
        .Method("PlayForward", &Tweener::PlayForward)
        .Method("PlayReverse", &Tweener::PlayReverse)
        .Method("ResetToBeginning", &Tweener::ResetToBeginning)
        .Method("Toggle", &Tweener::Toggle);
    // The type has to be spelled out in each call, since the function's only parameter is the name
    // and T cannot be deduced from it. These calls stay below the Tweener registration because
    // each one inherits its timing fields and playback methods.
    RegisterTween<TweenAlpha>("TweenAlpha");
    RegisterTween<TweenColor>("TweenColor");
    RegisterTween<TweenPosition>("TweenPosition");
    RegisterTween<TweenRotation>("TweenRotation");
    RegisterTween<TweenScale>("TweenScale");
}

}  // namespace vn
