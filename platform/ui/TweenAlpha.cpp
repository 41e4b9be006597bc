/*
 * Reads and writes alpha on a target looked up at each call. The Panel comes first in both
 * directions, so the value a tween starts from belongs to the same target it then fades.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/core/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace vn {

float TweenAlpha::Value() const {
    if (auto* panel = Owner()->GetComponent<Panel>()) return panel->alpha;
    if (auto* widget = Owner()->GetComponent<Widget>()) return widget->color.a;
    // With nothing to fade, the alpha reads as opaque and SetValue does nothing.
    return 1;
}

void TweenAlpha::SetValue(float alpha) {
    if (auto* panel = Owner()->GetComponent<Panel>())
        panel->alpha = alpha;
    else if (auto* widget = Owner()->GetComponent<Widget>())
        widget->color.a = alpha;
}

void TweenAlpha::Awake() {
    if (!Owner()->GetComponent<Panel>() && !Owner()->GetComponent<Widget>())
        Log::Warn("ui: TweenAlpha on " + Owner()->Path() + " has no Panel or Widget to fade");
}

void TweenAlpha::OnSample(float value, bool) {
    SetValue(Lerp(from, to, value));
}

}  // namespace vn
