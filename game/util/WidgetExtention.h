#pragma once
#include <string>

namespace vn {

class Label;
class Widget;

// Extension operations on UI widgets.
class WidgetExtention {
  public:
    // Alpha only; the colour stays.
    static void SetColor(Widget* widget, float alpha);
    // Activates or deactivates the widget's object.
    static void SetActive(Widget* widget, bool active);
    // `format` is a printf format for the one number; empty prints it plainly.
    static void SetText(Label* label, int value, const std::string& format = {});
    static void SetText(Label* label, double value, const std::string& format = {});
    static void SetText(Label* label, float value, const std::string& format = {});
};

}  // namespace vn
