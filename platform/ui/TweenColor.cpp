/*
 * Writes each blended colour to the object's Widget, looked up at each call; with no Widget,
 * reading gives a default Color and writing does nothing.
 */
#include "platform/ui/TweenColor.h"

#include "platform/core/Log.h"
#include "platform/ui/Widget.h"

namespace vn {

Color TweenColor::Value() const {
    auto* widget = Owner()->GetComponent<Widget>();
    return widget ? widget->color : Color{};
}

void TweenColor::SetValue(Color color) {
    if (auto* widget = Owner()->GetComponent<Widget>()) widget->color = color;
}

void TweenColor::Awake() {
    if (!Owner()->GetComponent<Widget>())
        Log::Warn("ui: TweenColor on " + Owner()->Path() + " has no Widget to tint");
}

void TweenColor::OnSample(float value, bool) {
    SetValue(Lerp(from, to, value));
}

}  // namespace vn
