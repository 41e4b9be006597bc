#include "platform/formats/XmlDocument.h"

#include <pugixml.hpp>

namespace vn {

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
    XmlDocument document;
    const pugi::xml_parse_result result = document.document_->load_buffer(text.data(), text.size());
    if (!result) {
        if (error) *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return std::nullopt;
    }
    return document;
}

std::optional<std::string> XmlDocument::SelectText(const std::string& xpath, std::string* error) const {
    // pugixml reports a bad XPath by exception; it stops here.
    try {
        const pugi::xpath_node found = document_->select_node(xpath.c_str());
        return found ? std::string(found.node().child_value()) : std::string();
    } catch (const pugi::xpath_exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace vn
