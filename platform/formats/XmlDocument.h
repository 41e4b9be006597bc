#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace vn {

// A parsed XML document, read by XPath, over pugixml.
class XmlDocument {
  public:
    // None, with the parser's message and offset in `error` when given, for text that is not
    // well-formed XML.
    static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The text of the first node the XPath selects ("" when it selects none or has no text); none,
    // with the reason in `error`, for an XPath that does not compile.
    std::optional<std::string> SelectText(const std::string& xpath, std::string* error = nullptr) const;

  private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace vn
