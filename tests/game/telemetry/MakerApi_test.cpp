/*
 * Runs the devserver's maker endpoints on a loopback port and asks them over real HTTP. The tests
 * set answers through the api object, fetch them with a fresh client for each request and compare
 * the body, the status or the recorded counts.
 */
#include "tools/devserver/MakerApi.h"
#include "tools/devserver/SettingsDocument.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

namespace vn {
namespace {

class MakerApiTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    httplib::Result Get(const std::string& target) {
        return httplib::Client("127.0.0.1", server.Port()).Get(target);
    }

    // The server is declared before the two objects built on it, so it is destroyed after them.
    DevServer server{DevServerOptions{}};
    MakerApi api{server};
    SettingsDocument settings_document{server};
};

TEST_F(MakerApiTest, InitAnswersTheConfiguredValuesAsStrings) {
    InitAnswer answer;
    answer.apply = true;
    answer.menu_limit_count = "7";
    api.SetInitAnswer(answer);
    auto result = Get("/app/varnelo/init.php?installsend=1");
    ASSERT_TRUE(result);
    const auto body = nlohmann::json::parse(result->body);
    // Flags travel as "1" or "0" and numbers as text. Only apply and menu_limit_count were set
    // here, so the other two values are the defaults of InitAnswer.
    EXPECT_EQ(body.at("apply"), "1");
    EXPECT_EQ(body.at("attribution"), "1");
    EXPECT_EQ(body.at("jisha_webview"), "0");
    EXPECT_EQ(body.at("menu_limit_count"), "7");
    for (const auto& [key, value] : body.items()) EXPECT_TRUE(value.is_string()) << key;

    // A raw body replaces the built answer unchanged, even when it is not valid JSON.
    api.SetInitBody("{oops");
    EXPECT_EQ(Get("/app/varnelo/init.php")->body, "{oops");
}

TEST_F(MakerApiTest, TheSettingsDocumentAnswersUnderAnyBase) {
    for (const char* path : {"/varnelo/init_and.php?version=104", "/sub/varnelo/init_and.php?version=104"}) {
        auto result = Get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 200);
        EXPECT_NE(result->body.find("<settings>"), std::string::npos);
    }
}

TEST_F(MakerApiTest, TheCounterAddsUpAndRefusesABadRequest) {
    EXPECT_EQ(Get("/app/varnelo/count.php?mode=play&key=3&count=1")->body, "1");
    EXPECT_EQ(Get("/app/varnelo/count.php?mode=play&key=3&count=2")->body, "3");
    EXPECT_EQ(Get("/app/varnelo/count.php?mode=play&key=3&count=x")->status, 400);
    EXPECT_EQ(Get("/app/varnelo/count.php?key=3&count=1")->status, 400);
    // 1 + 2 leaves 3 under "play/3". The request with a count of x and the one without a mode
    // added nothing.
    EXPECT_EQ(api.Counts(), (std::map<std::string, int>{{"play/3", 3}}));
}

}  // namespace
}  // namespace vn
