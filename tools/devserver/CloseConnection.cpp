#include "tools/devserver/CloseConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <filesystem>
#include <string>

namespace vn {

namespace {
// Port and numeric address of an IPv4 endpoint; the devserver binds 127.0.0.1 only.
bool Endpoint(const sockaddr_storage& address, int& port, std::string& host) {
    if (address.ss_family != AF_INET) return false;
    const auto& in = reinterpret_cast<const sockaddr_in&>(address);
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &in.sin_addr, text, sizeof text)) return false;
    port = ntohs(in.sin_port);
    host = text;
    return true;
}
}  // namespace

// httplib hands a handler no socket, so the connection is found among the process's descriptors by
// its two endpoints, which only it has.
bool CloseConnection(const httplib::Request& request) {
    std::error_code error;
    std::filesystem::directory_iterator it("/proc/self/fd", error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        int fd = -1;
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
        sockaddr_storage local{}, peer{};
        socklen_t local_size = sizeof local, peer_size = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &local_size) != 0) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_size) != 0) continue;
        int local_port = 0, peer_port = 0;
        std::string local_host, peer_host;
        if (!Endpoint(local, local_port, local_host) || !Endpoint(peer, peer_port, peer_host)) continue;
        if (local_port != request.local_port || peer_port != request.remote_port ||
            peer_host != request.remote_addr) {
            continue;
        }
        return shutdown(fd, SHUT_RDWR) == 0;
    }
    return false;
}

}  // namespace vn
