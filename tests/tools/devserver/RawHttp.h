#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace vn {

// One GET over a bare socket, read to the end, so a test sees exactly what went over the wire,
// missing or broken bits included. nullopt when the server neither answers nor hangs up in time.
inline std::optional<std::string> RawGet(int port, const std::string& target) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return std::nullopt;
    timeval patience{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::optional<std::string> received;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string ask = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        if (send(fd, ask.data(), ask.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ask.size())) {
            std::string all;
            char buffer[4096];
            ssize_t n = 0;
            while ((n = recv(fd, buffer, sizeof buffer, 0)) > 0)
                all.append(buffer, static_cast<std::size_t>(n));
            if (n == 0 || errno == ECONNRESET) received = all;
        }
    }
    close(fd);
    return received;
}

struct RawAnswer {
    std::string status_line;
    std::string head;  // the header lines
    std::string body;

    // The value of a header, "" when absent (names compared as the server writes them).
    std::string Header(const std::string& name) const {
        const std::string key = "\r\n" + name + ": ";
        auto at = head.find(key);
        if (at == std::string::npos) return {};
        at += key.size();
        return head.substr(at, head.find("\r\n", at) - at);
    }
};

inline RawAnswer Split(const std::string& raw) {
    RawAnswer answer;
    const auto line_end = raw.find("\r\n");
    const auto head_end = raw.find("\r\n\r\n");
    if (line_end == std::string::npos || head_end == std::string::npos) return answer;
    answer.status_line = raw.substr(0, line_end);
    answer.head = raw.substr(line_end, head_end + 2 - line_end);
    answer.body = raw.substr(head_end + 4);
    return answer;
}

}  // namespace vn
