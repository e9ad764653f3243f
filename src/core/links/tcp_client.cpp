/*
 * Carries frames over one non-blocking IPv4 TCP connection to a gateway, with every wait done
 * through WaitFor. Connect replaces any earlier connection. Write drains unread bytes, then sends
 * the whole frame or reports 0. Read gathers segments until a checksum-valid frame, silence, a
 * close or the receive limit ends the answer.
 */
#include "core/links/tcp_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "core/links/deadline.h"
#include "core/protocol/crc16.h"

namespace orteva {
namespace {

// Waits for `events` on fd up to `ms`; true when ready.
bool WaitFor(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    for (;;) {
        const int r = poll(&p, 1, ms);
        // A signal during poll restarts the wait with the full ms again.
        if (r < 0 && errno == EINTR) continue;
        return r > 0;
    }
}

}  // namespace

TcpClient::TcpClient(TcpTimings timings) : timings_(timings) {}

TcpClient::~TcpClient() { Disconnect(); }

bool TcpClient::Connect(const std::string& host, int port) {
    Disconnect();
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    // A bad port, or a host that is not dotted IPv4 text, fails before any socket is made.
    if (port < 1 || port > 65535 || inet_pton(AF_INET, host.c_str(), &peer.sin_addr) != 1)
        return false;
    peer.sin_port = htons(static_cast<std::uint16_t>(port));

    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) return false;
    int ok = connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
    // A non-blocking connect reports EINPROGRESS. The outcome is read from SO_ERROR once the
    // socket is writable; error stays ETIMEDOUT if connectMs passes first.
    if (ok != 0 && errno == EINPROGRESS) {
        int error = ETIMEDOUT;
        socklen_t size = sizeof error;
        if (WaitFor(fd, POLLOUT, timings_.connectMs))
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
        ok = error == 0 ? 0 : -1;
    }
    if (ok != 0) {
        close(fd);
        return false;
    }
    const int one = 1;
    // TCP_NODELAY sends each short request at once instead of holding it back to coalesce.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    fd_ = fd;
    return true;
}

void TcpClient::Disconnect() {
    if (fd_ < 0) return;
    shutdown(fd_, SHUT_WR);
    close(fd_);
    fd_ = -1;
}

int TcpClient::Write(const std::uint8_t* data, int length) {
    if (fd_ < 0 || length <= 0) return 0;
    PurgeInput();
    int sent = 0;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timings_.receiveMs);
    while (sent < length) {
        const ssize_t r = send(fd_, data + sent, length - sent, MSG_NOSIGNAL);
        if (r > 0) {
            sent += static_cast<int>(r);
        } else if (r < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!WaitFor(fd_, POLLOUT, MillisecondsUntil(deadline))) break;
        } else {
            break;
        }
    }
    // A partial send counts as failure and returns 0, not the bytes already gone.
    return sent == length ? sent : 0;
}

int TcpClient::Read(std::uint8_t* buffer, int maximum) {
    if (fd_ < 0 || maximum <= 0) return 0;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timings_.receiveMs);
    int got = 0;
    while (got < maximum) {
        // Until the first byte, the wait is what is left of receiveMs. Afterwards each wait is
        // silenceMs, so a 100 ms gap ends the answer.
        const int wait = got == 0 ? MillisecondsUntil(deadline) : timings_.silenceMs;
        if (wait == 0 || !WaitFor(fd_, POLLIN, wait)) break;
        const ssize_t r = recv(fd_, buffer + got, maximum - got, 0);
        if (r > 0) {
            got += static_cast<int>(r);
            // Answers shorter than 6 bytes are not checked. A complete answer ends here without
            // waiting out the silence.
            if (got >= 6 && ChecksumMatches(buffer, got)) break;
        } else if (r < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        } else {
            break;  // closed by the gateway, or an error
        }
    }
    return got;
}

void TcpClient::PurgeInput() {
    if (fd_ < 0) return;
    std::uint8_t scrap[256];
    // MSG_DONTWAIT reads 256-byte chunks until nothing is buffered, the peer has closed or an
    // error occurs.
    while (recv(fd_, scrap, sizeof scrap, MSG_DONTWAIT) > 0) {
    }
}

}  // namespace orteva
