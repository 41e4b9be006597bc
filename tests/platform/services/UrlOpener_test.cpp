// The URL opener through a real spawned program standing in for the desktop's browser.
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vn {
namespace {

namespace fs = std::filesystem;

// Points UrlOpener at a shell script that writes down its arguments, so a test can see what was
// passed on. The record and the chosen browser are static and outlive a test, so SetUp clears the
// one and TearDown resets the other.
class UrlOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, but tests in one process share the name, so
        // leftovers are removed first.
        dir_ = fs::temp_directory_path() / ("vn_urlopener_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        browser_ = dir_ / "browser";
        // Writes how many arguments it got and the first one, next to itself.
        std::ofstream(browser_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.args\"\n";
        // Without the execute bit the script could not be started.
        fs::permissions(browser_, fs::perms::owner_all);
        UrlOpener::ClearRecord();
        log_id_ = Log::AddListener([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warn) warnings_.emplace_back(line);
        });
    }
    void TearDown() override {
        // The listener holds this, so it must be gone before the fixture is.
        Log::RemoveListener(log_id_);
        UrlOpener::UseBrowser("");
        fs::remove_all(dir_);
    }
    // What the browser was given, or "" when it never ran.
    std::string Received() {
        // The browser runs as its own process; reading before it ends could find no file or half
        // of one.
        UrlOpener::WaitForBrowsers();
        std::ifstream in(browser_.string() + ".args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
    fs::path browser_;
    std::vector<std::string> warnings_;
    int log_id_ = 0;
};

TEST_F(UrlOpenerTest, AWebOrMailLinkReachesTheBrowserAsOneArgumentWithNoShellBetween) {
    UrlOpener::UseBrowser(browser_.string());
    const std::string links[] = {
        "https://www.varnelo.example/privacy",
        "https://www.varnelo.example/privacy?lang=ja&from=title",
        "http://x.example/a b;touch " + (dir_ / "pwned").string() + " $(id) `id`|cat",
        "mailto:support@varnelo.example?subject=%E4%B8%8D%E5%85%B7%E5%90%88;touch " +
            (dir_ / "pwned").string(),
    };
    for (const std::string& link : links) {
        // Clears the previous link's answer, so a browser that did not run shows as "" and not as
        // the old link.
        fs::remove(browser_.string() + ".args");
        EXPECT_TRUE(UrlOpener::Open(link));
        // The script prints the argument count first: "1" shows that spaces, ";" and "$(id)" split
        // nothing.
        EXPECT_EQ(Received(), "1\n" + link + "\n");
    }
    // A shell would have run the touch and left this file.
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
    EXPECT_EQ(UrlOpener::Opened().size(), std::size(links));
}

TEST_F(UrlOpenerTest, WithoutABrowserEveryLinkIsOnlyRecorded) {
    EXPECT_TRUE(UrlOpener::Open("https://www.varnelo.example/privacy"));
    EXPECT_EQ(Received(), "");
    ASSERT_EQ(UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(UrlOpener::Opened().front(), "https://www.varnelo.example/privacy");
}

TEST_F(UrlOpenerTest, WhatIsNoWebOrMailLinkIsRecordedAndNeverHandedOn) {
    UrlOpener::UseBrowser(browser_.string());
    // The last two are near misses: one lacks the colon, the other says "mail:" for "mailto:".
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "--help", "", "HTTPS//x.example",
                             "mail:x@y.example"}) {
        EXPECT_FALSE(UrlOpener::Open(link)) << link;
        EXPECT_EQ(Received(), "") << link;
    }
    EXPECT_EQ(UrlOpener::Opened().size(), 6u);
    EXPECT_EQ(warnings_.size(), 6u);
}

TEST_F(UrlOpenerTest, ABrowserThatCannotStartIsOneWarningAndNoSuccess) {
    // A program that cannot be started is known inside Open, so Open itself returns false.
    UrlOpener::UseBrowser((dir_ / "no_such_browser").string());
    EXPECT_FALSE(UrlOpener::Open("https://www.varnelo.example/privacy"));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_.front().find("could not start"), std::string::npos);
}

TEST_F(UrlOpenerTest, AnOpenerThatGivesUpIsOneWarningOnceItHasEnded) {
    const fs::path failing = dir_ / "failing";
    std::ofstream(failing) << "#!/bin/sh\necho 'no browser found' >&2\nexit 3\n";
    fs::permissions(failing, fs::perms::owner_all);
    UrlOpener::UseBrowser(failing.string());
    EXPECT_TRUE(UrlOpener::Open("https://www.varnelo.example/privacy")) << "handed on";
    // Open has already returned true; status 3 is known only once the script has exited, so the
    // warning is awaited here.
    UrlOpener::WaitForBrowsers();
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_.front().find("could not open the link (status 3)"), std::string::npos);
}

}  // namespace
}  // namespace vn
