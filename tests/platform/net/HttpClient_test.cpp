/*
 * Runs HttpClient against the loopback server that NetTest starts in the same process. A test
 * installs routes, starts requests and then drives the client with RunUntilDone or RunUntilIdle,
 * and reads the results after that. The handlers run on the server's threads while the test thread
 * drives the client, so what they share must be captured by value or locked. A warning the client
 * logs has to be taken by the test, or TearDown fails it.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "NetTest.h"

namespace vn {
namespace {

using HttpClientTest = NetTest;

// Get only starts the request. However fast the server is, the request stays pending until the
// client is driven, so a caller never sees it finish between two of its own statements.
TEST_F(HttpClientTest, GetAnswersTextOnlyOncePolled) {
    server.Route("GET", "/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("こんにちは\n", "text/plain; charset=utf-8");
    });
    auto request = client.Get(Url("/hello"));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(client.Pending(), 1u);

    ASSERT_TRUE(client.RunUntilDone(*request, 10));
    EXPECT_TRUE(request->Ok());
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "こんにちは\n");
    EXPECT_EQ(client.Pending(), 0u);
}

// The body is 64 x 256 = 16384 bytes and holds every byte value, NUL included, so treating it as a
// C string or converting text would show up as a difference.
TEST_F(HttpClientTest, GetKeepsBinaryBytesExactly) {
    std::string body;
    for (int round = 0; round < 64; ++round) {
        for (int b = 0; b < 256; ++b) body += static_cast<char>(b);
    }
    server.Route("GET", "/blob", [body](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "application/octet-stream");
    });
    auto request = client.Get(Url("/blob"));
    ASSERT_TRUE(client.RunUntilDone(*request, 10));
    ASSERT_TRUE(request->Ok());
    EXPECT_EQ(request->Bytes(), std::vector<std::uint8_t>(body.begin(), body.end()));
    EXPECT_EQ(request->Text(), body);
}

TEST_F(HttpClientTest, SendsTheHeadersOfItsOptions) {
    server.Route("GET", "/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("X-Device") + "|" + request.get_header_value("X-Build"),
                             "text/plain");
    });
    auto request =
        client.Get(Url("/echo"), HttpOptions{10, {{"X-Device", "tablet 2"}, {"X-Build", "1.0.3"}}});
    ASSERT_TRUE(client.RunUntilDone(*request, 10));
    EXPECT_EQ(request->Text(), "tablet 2|1.0.3");
}

TEST_F(HttpClientTest, PostFormFieldsArriveDecoded) {
    server.Route("POST", "/answer", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    // Each pair would break under careless encoding: a bare & in expr would split off a field b, a
    // bare + would decode to a space, and an empty value might be lost.
    const HttpFields fields = {
        {"name", "山田 太郎"}, {"expr", "a=1&b=2"}, {"plus", "1+1"}, {"empty", ""}, {"鍵", "値"}};
    auto request = client.PostForm(Url("/answer"), fields);
    ASSERT_TRUE(client.RunUntilDone(*request, 10));
    EXPECT_TRUE(request->Ok());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/answer");
    EXPECT_EQ(requests[0].form, (std::map<std::string, std::string>{fields.begin(), fields.end()}));
}

TEST_F(HttpClientTest, FollowsRedirectsUpToTheLimit) {
    server.Route("GET", "/old",
                 [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/new"); });
    server.Route("GET", "/new", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("moved here", "text/plain");
    });
    server.Route("GET", "/loop", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/loop");
    });

    auto moved = client.Get(Url("/old"));
    // The final 3 is the redirect limit, which the loop is bound to exceed; without one it would
    // never end.
    auto looping = client.Get(Url("/loop"), HttpOptions{10, {}, 5, 3});
    ASSERT_TRUE(client.RunUntilIdle(10));

    EXPECT_TRUE(moved->Ok());
    EXPECT_EQ(moved->Text(), "moved here");
    EXPECT_FALSE(looping->Ok());
    EXPECT_NE(looping->Error().find("redirects"), std::string::npos) << looping->Error();
    // /old costs two requests (itself and /new), /loop costs 1 + 3 = 4.
    EXPECT_EQ(server.Requests().size(), 2u + 4u);  // the first answer and three redirects of each
    // Only the looping request logs a warning. Taking it here also keeps TearDown from finding it
    // left over.
    EXPECT_EQ(TakeNetLines().size(), 1u);
}

TEST_F(HttpClientTest, ManyRequestsAreInFlightTogether) {
    // Each answer waits until every request has arrived, so they only succeed if they ran side by side.
    constexpr int kCount = 16;
    struct Barrier {
        std::mutex mutex;
        std::condition_variable all_arrived;
        int arrived = 0;
    };
    // Shared ownership, because the route's handler lives in the server, which outlasts this test
    // body.
    auto barrier = std::make_shared<Barrier>();
    server.Route("GET", R"(/together/(\d+))",
                 [barrier](const httplib::Request& request, httplib::Response& response) {
                     std::unique_lock lock(barrier->mutex);
                     ++barrier->arrived;
                     barrier->all_arrived.notify_all();
                     // Waiting releases the lock, which lets the other handlers in to count
                     // themselves. If they don't all arrive within 10 seconds the answer is 503,
                     // so a client that sends one at a time fails the test instead of hanging it.
                     const bool together = barrier->all_arrived.wait_for(
                         lock, std::chrono::seconds(10), [&] { return barrier->arrived >= kCount; });
                     response.status = together ? 200 : 503;
                     // Echoes the number from the path, so that an answer delivered to the wrong
                     // request is noticed.
                     response.set_content(request.matches[1].str(), "text/plain");
                 });

    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < kCount; ++i) requests.push_back(client.Get(Url("/together/" + std::to_string(i))));
    EXPECT_EQ(client.Pending(), std::size_t{kCount});
    // Longer than the handlers' 10 second wait, so a failed barrier still comes back as a 503.
    ASSERT_TRUE(client.RunUntilIdle(30));

    for (int i = 0; i < kCount; ++i) {
        EXPECT_TRUE(requests[i]->Ok()) << i << ": " << requests[i]->Error();
        EXPECT_EQ(requests[i]->Text(), std::to_string(i));
    }
}

}  // namespace
}  // namespace vn
