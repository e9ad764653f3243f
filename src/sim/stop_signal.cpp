/*
 * Implements the stop signal on a non-blocking eventfd. Raise adds 1 to its counter, which leaves
 * the descriptor readable, since nothing here reads the counter back; every check or wait polls
 * that readability.
 */
#include "sim/stop_signal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace vl3sim {

StopSignal::StopSignal() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

StopSignal::~StopSignal() {
    if (fd_ >= 0) close(fd_);
}

void StopSignal::Raise() {
    const std::uint64_t one = 1;
    // The counter only needs to become non-zero; a failed write means it already is.
    [[maybe_unused]] const ssize_t written = write(fd_, &one, sizeof one);
}

bool StopSignal::Raised() const {
    pollfd p{fd_, POLLIN, 0};
    // A zero timeout makes this a check that never waits.
    return poll(&p, 1, 0) > 0;
}

bool StopSignal::SleepUntil(std::chrono::steady_clock::time_point deadline) const {
    for (;;) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) return !Raised();
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        // The rest is split into whole seconds and nanoseconds for ppoll; e.g. 1.5 s gives {1,
        // 500000000}.
        const timespec timeout{static_cast<time_t>(ns / 1000000000),
                               static_cast<long>(ns % 1000000000)};
        pollfd p{fd_, POLLIN, 0};
        const int ready = ppoll(&p, 1, &timeout, nullptr);
        if (ready > 0) return false;
        // EINTR and a timeout both loop back, so the rest is recomputed and the deadline check
        // ends the wait.
        if (ready < 0 && errno != EINTR) return false;
    }
}

}  // namespace vl3sim
