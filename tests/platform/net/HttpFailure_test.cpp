/*
 * Checks how requests end when something goes wrong: no connection, a fault injected by the
 * loopback server, an error status, a cancel, or the client's own destruction. Faults are set per
 * path on the server and stay until cleared or replaced. A request that fails by itself logs one
 * warning, which the test must take before TearDown; a cancelled one logs none, so those tests
 * take nothing.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NetTest.h"
#include "platform/net/HttpClient.h"

namespace vn {
namespace {

// A loopback port nobody listens on: bound once to learn a free number, then released.
int UnusedLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_GE(fd, 0);
    // The zeroed address leaves the port at 0, which asks the system to pick a free one;
    // getsockname then reads back which it was, in network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
    close(fd);
    return ntohs(address.sin_port);
}

// Overriding SetUp replaces the base one, so it is called explicitly: it starts the server and the
// log listener.
class HttpFailureTest : public NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        server.Route("GET", "/data", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4096, 'x'), "text/plain");
        });
    }
};

TEST_F(HttpFailureTest, EachFailureEndsTheRequestWithAClearErrorAndOneLogLine) {
    using Kind = Fault::Kind;
    const std::string refused = "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/data";
    // One row per failure. error is only a part of the expected message, and status is what
    // arrived before the failure: 0 if no answer came, but 200 for the truncated body, whose
    // headers were complete. unreachable is true only where no connection was made, so a time-out
    // does not count.
    const struct {
        const char* name;
        std::string url;
        std::optional<Fault> fault;  // played on /data
        double timeout_seconds;
        int status;
        const char* error;
        bool unreachable;
    } cases[] = {
        {"refused", refused, {}, 10, 0, "Connection refused", true},
        {"unknown host",
         "http://nosuch.invalid/data",
         {},
         10,
         0,
         "Could not resolve host: nosuch.invalid",
         true},
        {"time-out", Url("/data"), Fault{Kind::Slow, 60}, 0.3, 0, "timed out", false},
        {"down", Url("/data"), Fault{Kind::Down}, 10, 0, "Empty reply", false},
        {"truncated", Url("/data"), Fault{Kind::Truncated}, 10, 200, "transfer closed with", false},
        {"server error", Url("/data"), Fault{Kind::Http500}, 10, 500, "HTTP 500", false},
        {"not found", Url("/nothing-here"), {}, 10, 404, "HTTP 404", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults outlast a request, so the previous row's must go before this one is played.
        server.ClearFaults();
        if (c.fault) server.SetFault("/data", *c.fault);
        auto request = client.Get(c.url, HttpOptions{c.timeout_seconds});
        // 20 seconds is more than any row's own timeout, so the request has to end by itself
        // rather than by this wait running out.
        ASSERT_TRUE(client.RunUntilDone(*request, 20));

        EXPECT_FALSE(request->Ok());
        EXPECT_EQ(request->Status(), c.status);
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        EXPECT_EQ(request->Unreachable(), c.unreachable);
        // Covers the rows with status 0 and 200. Answers of 400 and above keep their body, as the
        // next test shows.
        if (c.status < 400) {
            EXPECT_TRUE(request->Bytes().empty());  // no half body to parse by mistake
        }
        // Taken in every round, so the count is for this row alone.
        const auto lines = TakeNetLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.url), std::string::npos) << lines[0];
    }
}

TEST_F(HttpFailureTest, AnErrorAnswerKeepsItsBody) {
    server.SetFault("/data", Fault{Fault::Kind::Http500});
    auto request = client.Get(Url("/data"));
    ASSERT_TRUE(client.RunUntilDone(*request, 10));
    EXPECT_EQ(request->Text(), "injected fault\n");
    // Drops the warning for the 500, which TearDown would report as unexpected.
    TakeNetLines();
}

TEST_F(HttpFailureTest, CancelEndsOneRequestAndLeavesTheOthers) {
    server.SetFault("/slow", Fault{Fault::Kind::Slow, 60});
    auto slow = client.Get(Url("/slow"));
    auto quick = client.Get(Url("/data"));
    // Gives both requests a turn before one is cancelled.
    client.Poll();

    slow->Cancel();
    EXPECT_TRUE(slow->IsDone());
    EXPECT_FALSE(slow->Ok());
    EXPECT_EQ(slow->Error(), "cancelled");
    EXPECT_EQ(client.Pending(), 1u);

    ASSERT_TRUE(client.RunUntilDone(*quick, 10));
    EXPECT_TRUE(quick->Ok());
    // A second cancel changes nothing, even after the client has gone on to finish other work.
    slow->Cancel();
    EXPECT_EQ(slow->Error(), "cancelled");
}

// The 0.2 seconds limit only this wait, not the request, which is still in flight when the test
// ends and goes down with the fixture's client.
TEST_F(HttpFailureTest, RunUntilDoneGivesUpWithoutEndingTheRequest) {
    server.SetFault("/data", Fault{Fault::Kind::Slow, 60});
    auto request = client.Get(Url("/data"));
    EXPECT_FALSE(client.RunUntilDone(*request, 0.2));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(client.Pending(), 1u);
}

TEST_F(HttpFailureTest, DestroyingTheClientEndsRequestsInFlight) {
    server.SetFault("/data", Fault{Fault::Kind::Slow, 60});
    // A client of its own, because the fixture's can't be destroyed in the middle of a test.
    auto owner = std::make_unique<HttpClient>();
    HttpClient::SetCurrent(owner.get());
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 3; ++i) requests.push_back(owner->Get(Url("/data")));
    requests.push_back(owner->PostForm(Url("/data"), {{"k", "v"}}));
    // Until the server holds all four, so they are on the wire rather than only queued.
    for (int round = 0; round < 200 && server.Requests().size() < requests.size(); ++round) {
        // Returns after 0.05 seconds, since the slow answers keep the client busy; 200 rounds make
        // about 10 seconds at most.
        owner->RunUntilIdle(0.05);
    }
    ASSERT_EQ(server.Requests().size(), requests.size());

    owner.reset();
    EXPECT_EQ(HttpClient::Current(), nullptr);
    for (const auto& request : requests) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Status(), 0);
        EXPECT_EQ(request->Error(), "cancelled");
        // The shared pointers keep the requests alive after their client, so this cancel reaches a
        // request with no client behind it.
        request->Cancel();
    }
}

}  // namespace
}  // namespace vn
