#pragma once
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/XmlDocument.h"

namespace vn {

// A value that could not be read from an XML document: "<path> Load Exception: <reason>".
class XmlLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Typed reads of the first element an XPath selects, its text stripped of every line feed, space,
// ideographic space and tab wherever they stand. A missing element reads as "".
class XMLExtension {
  public:
    // Throws XmlLoadError when the path cannot be read.
    static std::string StringParse(const XmlDocument& doc, const std::string& tag);
    // 0 when the text is no number.
    static int IntParse(const XmlDocument& doc, const std::string& tag);
    static float SingleParse(const XmlDocument& doc, const std::string& tag);
    static double DecimalParse(const XmlDocument& doc, const std::string& tag);
    // The stripped text split on ",".
    static std::vector<std::string> StringParses(const XmlDocument& doc, const std::string& tag);
    static std::vector<int> IntParses(const XmlDocument& doc, const std::string& tag);
    static std::vector<float> SingleParses(const XmlDocument& doc, const std::string& tag);
    static std::vector<double> DecimalParses(const XmlDocument& doc, const std::string& tag);

    static std::string Strip(std::string_view text);
    static bool MultipleContains(std::string_view text, std::initializer_list<std::string_view> list);
    template <class... Parts>
    static std::string StringBuild(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }

    static int ToInt(std::string_view text);
    static float ToSingle(std::string_view text);
    static double ToDecimal(std::string_view text);
};

}  // namespace vn
