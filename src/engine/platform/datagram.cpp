/*
 * Resolves a host name and trades one packet for one over a UDP socket that lives for a single
 * call. Every failed step gives the same empty result, so a caller cannot tell an unknown host
 * from a timeout.
 */
#include "engine/platform/datagram.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace engine {
namespace {

std::optional<std::string> exchange_over(int socket, const addrinfo& peer, std::string_view request, int timeout_ms) {
    constexpr std::size_t largest_answer = 1500;
    // On a datagram socket this sends nothing: it fixes the peer, so packets from other addresses
    // are not received.
    if (connect(socket, peer.ai_addr, peer.ai_addrlen) != 0) return std::nullopt;
    if (send(socket, request.data(), request.size(), 0) < 0) return std::nullopt;
    pollfd awaited{.fd = socket, .events = POLLIN};
    if (poll(&awaited, 1, timeout_ms) <= 0) return std::nullopt;

    std::string answer(largest_answer, '\0');
    // Without MSG_DONTWAIT this could block past the timeout if the packet poll announced is
    // dropped. An empty packet gives an empty string, not nullopt.
    const ssize_t size = recv(socket, answer.data(), answer.size(), MSG_DONTWAIT);
    if (size < 0) return std::nullopt;
    answer.resize(size);
    return answer;
}

}  // namespace

std::optional<std::string> exchange_datagram(const std::string& host, int port, std::string_view request,
                                             int timeout_ms) {
    const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> peer(found, freeaddrinfo);

    const int handle = socket(peer->ai_family, peer->ai_socktype, peer->ai_protocol);
    if (handle < 0) return std::nullopt;
    auto answer = exchange_over(handle, *peer, request, timeout_ms);
    close(handle);
    return answer;
}

}  // namespace engine
