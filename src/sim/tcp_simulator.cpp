/*
 * Implements the TCP variant. Start binds a non-blocking listening socket on loopback and launches
 * Run on a thread; Stop raises the shared StopSignal and joins before closing the socket. Run
 * waits for the signal or a pending connection and serves each client through one RequestLoop,
 * passing the listening socket as the extra descriptor.
 */
#include "sim/tcp_simulator.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "sim/meter_responder.h"
#include "sim/request_loop.h"
#include "sim/stop_signal.h"

namespace vl3sim {

TcpSimulator::TcpSimulator(SimOptions options)
    : responder_(std::make_unique<MeterResponder>(std::move(options))),
      stop_(std::make_unique<StopSignal>()) {}

TcpSimulator::~TcpSimulator() { Stop(); }

bool TcpSimulator::Start(std::uint16_t port) {
    // Refuses a second start, and a StopSignal whose eventfd could not be made, since nothing
    // could wake the thread.
    if (thread_.joinable() || !stop_->Valid()) return false;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // getsockname reads back the port the kernel chose when port is 0.
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const int error = errno;  // for the caller's message
        close(fd);
        errno = error;
        return false;
    }
    listen_fd_ = fd;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&TcpSimulator::Run, this);
    return true;
}

void TcpSimulator::Stop() {
    if (thread_.joinable()) {
        stop_->Raise();
        // Joined before the socket is closed, because Run polls and accepts on it.
        thread_.join();
    }
    if (listen_fd_ >= 0) {
        close(listen_fd_);
        listen_fd_ = -1;
    }
}

int TcpSimulator::RequestCount() const { return responder_->RequestCount(); }

void TcpSimulator::Run() {
    RequestLoop loop(*responder_, *stop_);
    for (;;) {
        pollfd fds[2] = {{stop_->Fd(), POLLIN, 0}, {listen_fd_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR) return;
        if (fds[0].revents != 0) return;
        if (fds[1].revents == 0) continue;

        // Take the newest connection; each one is served until it ends or another arrives.
        for (;;) {
            // The socket is non-blocking, so accept fails once no connection waits, ending the
            // inner loop.
            const int client = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client < 0) break;
            const int on = 1;
            // TCP_NODELAY keeps small answers and split parts from being held back by Nagle's
            // algorithm.
            setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            const ServeEnd end = loop.Serve(client, listen_fd_);
            close(client);
            if (end == ServeEnd::kStopped) return;
            // kOtherReady loops on to accept the newer client; kPeerClosed goes back to waiting on
            // poll.
            if (end == ServeEnd::kPeerClosed) break;
        }
    }
}

}  // namespace vl3sim
