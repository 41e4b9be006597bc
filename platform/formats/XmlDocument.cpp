/*
 * Parses XML text with pugixml and answers XPath queries with plain strings and XmlElement values.
 * Parse refuses malformed text and nesting past kMaxDepth, which bounds the recursion of
 * AppendText when SelectElements later gathers text. Both queries return nullopt for a bad XPath,
 * but an empty result when nothing matches.
 */
#include "platform/formats/XmlDocument.h"

#include <pugixml.hpp>
#include <utility>
#include <vector>

namespace vn {
namespace {

// Joins text and CDATA in document order with no separator: an element holding "one", a child with
// "two", then "three" gives "onetwothree".
void AppendText(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendText(child, out);
        }
    }
}

// Settings documents and pages nest a few levels. Far past that a download is broken or hostile, and
// reading it would recurse as deep, and gather the text of every nested element once per level.
constexpr int kMaxDepth = 256;

// Walked without recursion, so even a document nested thousands deep is measured safely.
bool NestedDeeperThan(const pugi::xml_node& root, int limit) {
    // A stack of nodes still to visit. The document node has depth 0 and its root element 1, so
    // with a limit of 256 the first element refused is at depth 257.
    std::vector<std::pair<pugi::xml_node, int>> pending = {{root, 0}};
    while (!pending.empty()) {
        // The pair is copied, not referenced, so it survives the pop and any regrowth of the
        // vector below.
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > limit) return true;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element) pending.emplace_back(child, depth + 1);
    }
    return false;
}

}  // namespace

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
    XmlDocument document;
    // load_buffer parses its own copy, so the caller's text need not outlive this call.
    const pugi::xml_parse_result result = document.document_->load_buffer(text.data(), text.size());
    if (!result) {
        if (error) *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return std::nullopt;
    }
    if (NestedDeeperThan(*document.document_, kMaxDepth)) {
        if (error) *error = "elements nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    return document;
}

std::optional<std::string> XmlDocument::SelectText(const std::string& xpath, std::string* error) const {
    // pugixml reports a bad XPath by exception; it stops here.
    try {
        const pugi::xpath_node found = document_->select_node(xpath.c_str());
        // For an element this is only its first direct text or CDATA child, unlike the full text
        // SelectElements gathers. An attribute match has a null node() and gives an empty string,
        // the same as no match.
        return found ? std::string(found.node().child_value()) : std::string();
    } catch (const pugi::xpath_exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<std::vector<XmlElement>> XmlDocument::SelectElements(const std::string& xpath,
                                                                   std::string* error) const {
    try {
        std::vector<XmlElement> elements;
        for (const pugi::xpath_node& found : document_->select_nodes(xpath.c_str())) {
            const pugi::xml_node node = found.node();
            // Skips matches that are not elements, such as text nodes, and attributes, whose
            // node() is null.
            if (node.type() != pugi::node_element) continue;
            XmlElement element;
            element.name = node.name();
            for (const pugi::xml_attribute& attribute : node.attributes())
                element.attributes[attribute.name()] = attribute.value();
            // If one match lies inside another, the inner text appears in both results.
            AppendText(node, element.text);
            elements.push_back(std::move(element));
        }
        return elements;
    } catch (const pugi::xpath_exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace vn
