#pragma once
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "tools/devserver/LoopbackServer.h"

namespace vn {

// A loopback server on a free port and a client to talk to it. Warnings the client logs are
// collected; a test that expects some takes them, any left over fail the test.
class NetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        listener_ = Log::AddListener([this](Log::Level level, std::string_view line) {
            if (level < Log::Level::Warn || !line.starts_with("net:")) return;
            std::lock_guard lock(mutex_);
            net_lines_.emplace_back(line);
        });
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        Log::RemoveListener(listener_);
        EXPECT_TRUE(net_lines_.empty()) << "unexpected: " << net_lines_.front();
    }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    std::vector<std::string> TakeNetLines() {
        std::lock_guard lock(mutex_);
        return std::exchange(net_lines_, {});
    }

    LoopbackServer server;
    HttpClient client;  // declared after the server, so it goes first

  private:
    int listener_ = 0;
    std::mutex mutex_;
    std::vector<std::string> net_lines_;
};

}  // namespace vn
