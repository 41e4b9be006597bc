/*
 * Checks that a fault set for a path prefix shows in the bytes a client receives. Requests go
 * through RawGet, so that broken answers arrive as they were sent, and Split takes them apart.
 * SetUp fetches the sheet before any fault is set and keeps its body as the measure; the tests
 * then set faults and ask again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <thread>

#include "RawHttp.h"
#include "tools/devserver/DevServer.h"

namespace vn {
namespace {

constexpr const char* kSheet = "/spreadsheets/d/key/gviz/tq?tqx=out:csv&sheet=HINT";

class FaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        // Gives paths without a route of their own a plain 200, so in the prefix test a 500 or
        // another content type can only come from a fault.
        server.Route("GET", "/.*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("ok", "text/plain");
        });
        const auto healthy = RawGet(server.Port(), kSheet);
        ASSERT_TRUE(healthy);
        sheet = Split(*healthy).body;
        // Against an empty sheet, the comparisons with the healthy body would prove little.
        ASSERT_FALSE(sheet.empty());
    }

    DevServer server{DevServerOptions{VN_TEST_DATA_DIR}};
    std::string sheet;  // the healthy answer
};

TEST_F(FaultTest, EachKindMisbehavesOnTheWire) {
    const struct {
        const char* name;
        Fault fault;
        // raw is the whole answer with its head, healthy only the body of the sheet.
        std::function<void(const std::string& raw, const std::string& healthy)> check;
    } cases[] = {
        {"down", {Fault::Kind::Down}, [](const std::string& raw, const std::string&) { EXPECT_EQ(raw, ""); }},
        {"slow",
         {Fault::Kind::Slow, 0.05},
         [](const std::string& raw, const std::string& healthy) {
             EXPECT_EQ(Split(raw).status_line, "HTTP/1.1 200 OK");
             EXPECT_EQ(Split(raw).body, healthy);
         }},
        {"http 500",
         {Fault::Kind::Http500},
         [](const std::string& raw, const std::string&) {
             EXPECT_EQ(Split(raw).status_line, "HTTP/1.1 500 Internal Server Error");
         }},
        {"truncated",
         {Fault::Kind::Truncated},
         [](const std::string& raw, const std::string& healthy) {
             const RawAnswer answer = Split(raw);
             EXPECT_EQ(answer.status_line, "HTTP/1.1 200 OK");
             // The header promises more bytes than arrive, and those that do are the beginning of
             // the healthy sheet. An absent header would make stoul throw.
             EXPECT_GT(std::stoul(answer.Header("Content-Length")), answer.body.size());
             EXPECT_TRUE(healthy.starts_with(answer.body));
         }},
        {"garbage",
         {Fault::Kind::Garbage},
         [](const std::string& raw, const std::string& healthy) {
             const RawAnswer answer = Split(raw);
             EXPECT_EQ(answer.status_line, "HTTP/1.1 200 OK");
             // Status and length are both in order, so only the content gives this fault away.
             EXPECT_EQ(answer.Header("Content-Length"), std::to_string(answer.body.size()));
             EXPECT_FALSE(answer.body.empty());
             EXPECT_NE(answer.body, healthy);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The prefix is the same in each round, so the new fault has to replace the one before.
        server.SetFault("/spreadsheets", c.fault);
        const auto raw = RawGet(server.Port(), kSheet);
        // A hang-up without an answer is an empty string, not nullopt, so this holds for "down"
        // too.
        ASSERT_TRUE(raw) << "no answer and no hang-up";
        c.check(*raw, sheet);
    }
    server.ClearFaults();
    // The faults must leave no trace: the same server gives the healthy sheet again.
    EXPECT_EQ(Split(RawGet(server.Port(), kSheet).value_or("")).body, sheet);
}

TEST_F(FaultTest, TheLongestWholeSegmentPrefixDecides) {
    server.SetFault("/api", {Fault::Kind::Http500});
    server.SetFault("/api/check/", {Fault::Kind::Garbage});
    // Both prefixes cover /api/check/version, and the longer one wins. Its trailing slash makes no
    // difference, since /api/check is covered as well. /apix shares letters with /api but not a
    // whole segment, and /other/api does not begin with it, so both stay healthy.
    const struct {
        const char* path;
        const char* status_line;
        const char* content_type;
    } cases[] = {
        {"/api", "HTTP/1.1 500 Internal Server Error", "text/plain"},
        {"/api/login", "HTTP/1.1 500 Internal Server Error", "text/plain"},
        {"/api/check", "HTTP/1.1 200 OK", "application/octet-stream"},
        {"/api/check/version", "HTTP/1.1 200 OK", "application/octet-stream"},
        {"/apix", "HTTP/1.1 200 OK", "text/plain"},
        {"/other/api", "HTTP/1.1 200 OK", "text/plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const RawAnswer answer = Split(RawGet(server.Port(), c.path).value_or(""));
        EXPECT_EQ(answer.status_line, c.status_line);
        // Garbage and healthy answers are both 200 here; the content type tells them apart.
        EXPECT_EQ(answer.Header("Content-Type"), c.content_type);
    }
}

TEST_F(FaultTest, StopCutsAWaitingSlowAnswerShort) {
    // A delay far above the 0.05 used earlier, so the answer is still held back when Stop comes.
    server.SetFault("/spreadsheets", {Fault::Kind::Slow, 600});
    // The request from SetUp is on record too; without clearing it, the loop below would end
    // before the slow request had arrived.
    server.ClearRequests();
    auto waiting = std::async(std::launch::async, [port = server.Port()] { return RawGet(port, kSheet); });
    while (server.Requests().empty()) std::this_thread::yield();

    server.Stop();
    const auto raw = waiting.get();
    ASSERT_TRUE(raw) << "the client was left hanging";
    // The connection was closed without a single byte of the delayed answer.
    EXPECT_EQ(*raw, "");
}

}  // namespace
}  // namespace vn
