/*
 * Reduces a page's markup to a title and flat lists of images, paragraphs and links. Parse runs
 * one query per kind over the XML tree, so the order between, say, a picture and the paragraph
 * next to it is lost. Resolve makes image and link addresses absolute on the way in, and the small
 * helpers clean up text and attributes.
 */
#include "platform/services/WebPage.h"

#include <charconv>

#include "platform/formats/XmlDocument.h"

namespace vn {
namespace {

// Parsing stops at the first character that is no part of a number, so "120px" gives 120. Text
// such as "auto", and zero or negative values, give 0, which stands for no size.
float Number(const std::map<std::string, std::string>& attributes, const char* name) {
    auto it = attributes.find(name);
    if (it == attributes.end()) return 0;
    float value = 0;
    const std::string& text = it->second;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && value > 0 ? value : 0;
}

// A missing attribute and an empty one look the same to the caller.
std::string Attribute(const std::map<std::string, std::string>& attributes, const char* name) {
    auto it = attributes.find(name);
    return it == attributes.end() ? std::string() : it->second;
}

// Runs of white space as one space, none at the ends: how a browser shows text.
std::string Collapse(const std::string& text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            // A space is only noted here and written before the next visible character, which
            // drops trailing ones; while `out` is empty it is not even noted. "  a \n b " becomes
            // "a b".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

}  // namespace

std::string WebPage::Resolve(const std::string& base, const std::string& reference) {
    if (reference.find("://") != std::string::npos || reference.rfind("mailto:", 0) == 0) return reference;
    const std::size_t scheme = base.find("://");
    const std::size_t path_start =
        scheme == std::string::npos ? std::string::npos : base.find('/', scheme + 3);
    const std::string origin = path_start == std::string::npos ? base : base.substr(0, path_start);
    if (reference.rfind("/", 0) == 0) return origin + reference;
    std::string folder = path_start == std::string::npos ? "/" : base.substr(path_start);
    // The query goes before the last slash is sought, as it may hold slashes itself: "/a/b?u=x/y"
    // is cut to "/a/b", and the folder is "/a/".
    folder = folder.substr(0, folder.find_first_of("?#"));
    folder = folder.substr(0, folder.rfind('/') + 1);
    return origin + folder + reference;
}

std::optional<WebPage> WebPage::Parse(std::string_view text, const std::string& page_url,
                                      std::string* error) {
    std::optional<XmlDocument> document = XmlDocument::Parse(text, error);
    if (!document) return std::nullopt;
    // Well-formed XML with another root element parses but is no page, so it is rejected
    // separately.
    const auto html = document->SelectElements("/html");
    if (!html || html->empty()) {
        if (error) *error = "no <html> root";
        return std::nullopt;
    }
    WebPage page;
    if (auto titles = document->SelectElements("/html/head/title"); titles && !titles->empty())
        page.title = Collapse(titles->front().text);
    if (auto images = document->SelectElements("/html/body//img")) {
        for (const XmlElement& img : *images) {
            const std::string src = Attribute(img.attributes, "src");
            if (src.empty()) continue;
            page.images.push_back({Resolve(page_url, src), Attribute(img.attributes, "alt"),
                                   Number(img.attributes, "width"), Number(img.attributes, "height")});
        }
    }
    // The query takes paragraphs without child elements. One that holds a link is left out of
    // `texts`, though its link is still found by the query below.
    if (auto paragraphs = document->SelectElements("/html/body//p[not(*)]")) {
        for (const XmlElement& p : *paragraphs)
            if (std::string line = Collapse(p.text); !line.empty()) page.texts.push_back(std::move(line));
    }
    if (auto links = document->SelectElements("/html/body//a")) {
        for (const XmlElement& a : *links) {
            const std::string href = Attribute(a.attributes, "href");
            // An anchor without href leads nowhere. One without text is kept, and its text stays
            // empty.
            if (href.empty()) continue;
            page.links.push_back({Resolve(page_url, href), Collapse(a.text)});
        }
    }
    return page;
}

}  // namespace vn
