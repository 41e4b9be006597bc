/*
 * Checks two steps. Resolve joins a reference to the address of the page it stands on; Parse reads
 * a page's title, pictures, texts and links, with relative addresses already joined that way. Text
 * that is no page gives an empty result and a filled error.
 */
#include "platform/services/WebPage.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

TEST(WebPage, ResolvesAddressesAgainstThePage) {
    struct Case {
        const char* base;
        const char* reference;
        const char* resolved;
    };
    // A plain name replaces the last path part and the query is dropped, a leading slash restarts
    // at the host, and a reference with its own scheme stands as it is.
    for (const Case c :
         {Case{"http://h:1/app/orvads.php?a=1", "orvads/icon.svg", "http://h:1/app/orvads/icon.svg"},
          Case{"http://h:1/app/orvads.php", "/x.png", "http://h:1/x.png"},
          Case{"http://h:1", "x.png", "http://h:1/x.png"},
          Case{"http://h:1/a/", "https://o.example/y", "https://o.example/y"},
          Case{"http://h:1/a/", "mailto:a@b.example", "mailto:a@b.example"}}) {
        EXPECT_EQ(WebPage::Resolve(c.base, c.reference), c.resolved) << c.base << " + " << c.reference;
    }
}

TEST(WebPage, ReadsTheTitlePicturesAndLinksOfAnXhtmlPage) {
    // The line break in the title collapses to one space. The img without src and the a without
    // href are left out, and the first p, holding only pictures, adds nothing to texts.
    const char* text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml"><head><title>  夜の
  駅 </title></head>
<body><p><img src="i.svg" alt="駅" width="200" height="100"/><img alt="no source"/></p><p> 終電 まで </p>
<a href="https://s.example/app">ストア<b>へ</b></a><a>no target</a></body></html>)";
    std::string error;
    const std::optional<WebPage> page = WebPage::Parse(text, "http://h/app/ad.php", &error);
    ASSERT_TRUE(page) << error;
    EXPECT_EQ(page->title, "夜の 駅");
    ASSERT_EQ(page->images.size(), 1u);
    EXPECT_EQ(page->images[0].src, "http://h/app/i.svg");
    EXPECT_EQ(page->images[0].alt, "駅");
    EXPECT_FLOAT_EQ(page->images[0].width, 200);
    EXPECT_EQ(page->texts, std::vector<std::string>{"終電 まで"});
    ASSERT_EQ(page->links.size(), 1u);
    EXPECT_EQ(page->links[0].href, "https://s.example/app");
    EXPECT_EQ(page->links[0].text, "ストアへ");
}

TEST(WebPage, TextThatIsNoPageIsRefused) {
    // "<svg/>" is well formed, but its root is not html.
    for (const char* text : {"", "<html><body>", "not markup", "<svg/>", "\xff\xfe<html/>"}) {
        std::string error;
        EXPECT_FALSE(WebPage::Parse(text, "http://h/", &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace vn
