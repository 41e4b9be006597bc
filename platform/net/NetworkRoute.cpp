#include "platform/net/NetworkRoute.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vn {

bool NetworkRoute::Exists() {
    return ExistsFor(AF_INET) || ExistsFor(AF_INET6);
}

// Connecting a datagram socket sends nothing: it only asks the kernel for a route, and fails with
// "network unreachable" when there is none. The targets are documentation addresses.
bool NetworkRoute::ExistsFor(int family) {
    const int fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    int rc = -1;
    if (family == AF_INET) {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(53);
        if (::inet_pton(AF_INET, "192.0.2.1", &target.sin_addr) == 1)
            rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    } else {
        sockaddr_in6 target{};
        target.sin6_family = AF_INET6;
        target.sin6_port = htons(53);
        if (::inet_pton(AF_INET6, "2001:db8::1", &target.sin6_addr) == 1)
            rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    }
    ::close(fd);
    return rc == 0;
}

}  // namespace vn
