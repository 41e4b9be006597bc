#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace vn {

// One element as an XPath query found it: its name, its attributes and all the text inside it
// (that of nested elements too, in document order).
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
};

// A parsed XML document, read by XPath, over pugixml.
class XmlDocument {
  public:
    // None, with the parser's message and offset in `error` when given, for text that is not
    // well-formed XML, and for a document whose elements nest deeper than 256 levels.
    static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The text of the first node the XPath selects ("" when it selects none or has no text); none,
    // with the reason in `error`, for an XPath that does not compile.
    std::optional<std::string> SelectText(const std::string& xpath, std::string* error = nullptr) const;

    // Every element the XPath selects, in document order; none, with the reason in `error`, for an
    // XPath that does not compile.
    std::optional<std::vector<XmlElement>> SelectElements(const std::string& xpath,
                                                          std::string* error = nullptr) const;

  private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace vn
