#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

// What the web view stand-in shows of a page: its title, its pictures, its paragraphs of plain text
// and its links, with every address made absolute against the page's own.
struct WebPage {
    struct Image {
        std::string src;
        std::string alt;
        float width = 0, height = 0;  // from the tag; 0 when it gives none
    };
    struct Link {
        std::string href;
        std::string text;
    };

    std::string title;
    std::vector<Image> images;
    std::vector<std::string> texts;  // paragraphs holding text only
    std::vector<Link> links;

    // None, with the reason in `error`, for text that is no well-formed (X)HTML document.
    static std::optional<WebPage> Parse(std::string_view text, const std::string& page_url,
                                        std::string* error);
    // `reference` read against `base`: absolute as it stands, "/x" from the origin, "x" from the folder.
    static std::string Resolve(const std::string& base, const std::string& reference);
};

}  // namespace vn
