/*
 * Small changes to widgets and labels that do nothing for a null pointer. The format given to
 * SetText must suit the overload: an integer conversion for int, a floating one for float and
 * double.
 */
#include "game/util/WidgetExtention.h"

#include <cstdio>

#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace vn {

void WidgetExtention::SetColor(Widget* widget, float alpha) {
    if (widget) widget->color.a = alpha;
}

void WidgetExtention::SetActive(Widget* widget, bool active) {
    if (widget) widget->Owner()->SetActive(active);
}

void WidgetExtention::SetText(Label* label, int value, const std::string& format) {
    if (!label) return;
    // Holds 63 characters and the terminator; snprintf cuts off longer text.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format.empty() ? "%d" : format.c_str(), value);
    label->SetText(buffer);
}

void WidgetExtention::SetText(Label* label, double value, const std::string& format) {
    if (!label) return;
    char buffer[64];
    // The default keeps six significant digits, so 1234567 shows as "1.23457e+06".
    std::snprintf(buffer, sizeof buffer, format.empty() ? "%g" : format.c_str(), value);
    label->SetText(buffer);
}

void WidgetExtention::SetText(Label* label, float value, const std::string& format) {
    SetText(label, double(value), format);
}

}  // namespace vn
