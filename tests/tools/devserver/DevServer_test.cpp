/*
 * Tests the server with real HTTP requests over loopback. The first two tests start and stop
 * servers themselves; the others get a running server and a client from the fixture, which makes
 * the client only after Start because the port is not known before. Routes are added while the
 * server runs, and what a client sent is read back from the server's request record.
 */
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace vn {
namespace {

TEST(DevServer, ListensOnAFreeLoopbackPortUntilStopped) {
    DevServer server{DevServerOptions{}};
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(server.Start());  // already running: nothing changes
    const int port = server.Port();
    EXPECT_GT(port, 0);
    EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(port));

    httplib::Client client("127.0.0.1", port);
    auto result = client.Get("/nothing");
    // A result is true when an answer came, whatever its status, so the 404 already proves that
    // something listens.
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 404);

    server.Stop();
    EXPECT_FALSE(server.IsRunning());
    // The port was saved before Stop, so this asks the old address. A connection error means
    // nobody accepts there, unlike a 404.
    auto refused = httplib::Client("127.0.0.1", port).Get("/nothing");
    EXPECT_EQ(refused.error(), httplib::Error::Connection);
    // Stopping a stopped server must do no harm, nor keep it from starting again.
    server.Stop();

    ASSERT_TRUE(server.Start());
    // The new run may get another port, so it is asked for afresh.
    EXPECT_TRUE(httplib::Client("127.0.0.1", server.Port()).Get("/nothing"));
}

TEST(DevServer, StartFailsOnAPortInUse) {
    DevServer first{DevServerOptions{}};
    ASSERT_TRUE(first.Start());
    // The second option is the port, here the one the first server already holds.
    DevServer second{DevServerOptions{{}, first.Port()}};
    EXPECT_FALSE(second.Start());
    EXPECT_FALSE(second.IsRunning());
}

class DevServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        client = std::make_unique<httplib::Client>("127.0.0.1", server.Port());
    }

    DevServer server{DevServerOptions{}};
    std::unique_ptr<httplib::Client> client;
};

TEST_F(DevServerTest, RoutesByMethodAndPatternWithCaptures) {
    // The pattern is a regular expression; matches[0] is the whole path and matches[1] the first
    // group, so /items/42 gives "item 42".
    ASSERT_TRUE(server.Route("GET", R"(/items/(\d+))",
                             [](const httplib::Request& request, httplib::Response& response) {
                                 response.set_content("item " + request.matches[1].str(), "text/plain");
                             }));
    ASSERT_TRUE(server.Route("POST", "/items", [](const httplib::Request&, httplib::Response& response) {
        response.status = 201;
    }));
    // The unclosed group makes this an invalid expression, which Route has to report by returning
    // false.
    EXPECT_FALSE(server.Route("GET", "/broken(", [](const httplib::Request&, httplib::Response&) {}));

    // Method and whole path must both match: /items/42/more is not found although /items/42 begins
    // it, and GET /items is not found because that path has only a POST route.
    const struct {
        const char* method;
        const char* path;
        int status;
        const char* body;
    } cases[] = {
        {"GET", "/items/42", 200, "item 42"},          {"GET", "/items/x", 404, "not found\n"},
        {"GET", "/items/42/more", 404, "not found\n"}, {"POST", "/items", 201, ""},
        {"GET", "/items", 404, "not found\n"},         {"POST", "/items/42", 404, "not found\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        auto result = std::string(c.method) == "GET" ? client->Get(c.path) : client->Post(c.path);
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->body, c.body);
    }
}

TEST_F(DevServerTest, RecordsQueryAndFormDecodedAndApart) {
    // The escaped plus and equals sign in 1%2B1%3D2 belong to the value, which must come out as
    // 1+1=2.
    ASSERT_TRUE(client->Get("/log?a=1&name=%E5%B1%B1%E7%94%B0&sum=1%2B1%3D2"));
    // A bare plus in a form is a space, so x+y becomes "x y", while the escaped %26 must not split
    // expr into two fields.
    ASSERT_TRUE(client->Post("/log?via=form", "user=%E5%A4%AA%E9%83%8E&expr=a%3D1%26b%3D2&space=x+y",
                             "application/x-www-form-urlencoded"));
    // The body looks like a form, but its content type says otherwise, so no form fields may be
    // recorded.
    ASSERT_TRUE(client->Post("/raw", "user=not-a-form", "text/plain"));

    using Fields = std::map<std::string, std::string>;
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/log");
    EXPECT_EQ(requests[0].query, (Fields{{"a", "1"}, {"name", "山田"}, {"sum", "1+1=2"}}));
    EXPECT_EQ(requests[0].form, Fields{});
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].query, (Fields{{"via", "form"}}));
    EXPECT_EQ(requests[1].form, (Fields{{"user", "太郎"}, {"expr", "a=1&b=2"}, {"space", "x y"}}));
    EXPECT_EQ(requests[2].form, Fields{});
    using Ordered = std::vector<std::pair<std::string, std::string>>;
    // The maps above sort by name and cannot show the order sent; this list can.
    EXPECT_EQ(requests[1].fields,
              (Ordered{{"via", "form"}, {"user", "太郎"}, {"expr", "a=1&b=2"}, {"space", "x y"}}))
        << "the query first, then the form, each in the order sent";

    server.ClearRequests();
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace vn
