/*
 * Runs one serving session on a descriptor. Each pass polls the stop signal, the stream and an
 * optional extra descriptor. Bytes read go into a RequestFramer that lives only for this call, and
 * every complete frame is answered through the MeterResponder and AnswerWriter. While bytes are
 * pending, the poll timeout is the rest of the silence window.
 */
#include "sim/request_loop.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace vl3sim {

RequestLoop::RequestLoop(MeterResponder& responder, const StopSignal& stop)
    : responder_(responder), stop_(stop), writer_(responder.Options(), stop) {}

ServeEnd RequestLoop::Serve(int fd, int other_fd) {
    using Clock = std::chrono::steady_clock;
    const auto silence = std::chrono::milliseconds(responder_.Options().silence_ms);
    RequestFramer framer;
    Clock::time_point last_byte = Clock::now();

    for (;;) {
        // -1 blocks until something happens; only pending bytes need a silence deadline.
        int timeout_ms = -1;
        if (framer.HasPendingBytes()) {
            // Rounded up so poll never wakes before the window ends; e.g. silence 20 ms with the
            // last byte 7.3 ms ago gives 13 ms, and a window already past clamps to 0.
            const auto left = silence - (Clock::now() - last_byte);
            timeout_ms = static_cast<int>(
                std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        pollfd fds[3] = {{stop_.Fd(), POLLIN, 0}, {fd, POLLIN, 0}, {other_fd, POLLIN, 0}};
        // The third entry is handed to poll only when other_fd is in use.
        const int ready = poll(fds, other_fd >= 0 ? 3 : 2, timeout_ms);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return ServeEnd::kPeerClosed;
        }
        // Checked before the data, so a raised signal ends the session even while bytes keep
        // arriving.
        if (fds[0].revents != 0) return ServeEnd::kStopped;

        if (ready == 0) {
            // A timeout means the line fell silent, so the buffer is offered whole as a request of
            // unknown length.
            if (auto frame = framer.OnSilence()) {
                if (!AnswerFrame(fd, *frame))
                    return stop_.Raised() ? ServeEnd::kStopped : ServeEnd::kPeerClosed;
            }
            continue;
        }
        if (fds[1].revents != 0) {
            std::uint8_t chunk[512];
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n > 0) {
                framer.Feed(chunk, static_cast<std::size_t>(n));
                last_byte = Clock::now();
                if (!AnswerPending(fd, framer)) {
                    return stop_.Raised() ? ServeEnd::kStopped : ServeEnd::kPeerClosed;
                }
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
                return ServeEnd::kPeerClosed;
            }
        }
        if (other_fd >= 0 && fds[2].revents != 0) return ServeEnd::kOtherReady;
    }
}

bool RequestLoop::AnswerPending(int fd, RequestFramer& framer) {
    while (auto frame = framer.NextFrame()) {
        if (!AnswerFrame(fd, *frame)) return false;
    }
    return true;
}

bool RequestLoop::AnswerFrame(int fd, const orteva::Bytes& frame) {
    // Taken before responding and passed to the writer as the moment the request was complete.
    const auto complete = std::chrono::steady_clock::now();
    const auto answer = responder_.Respond(frame);
    // An empty result means the meter stays quiet, and the session goes on.
    if (!answer) return true;
    return writer_.Send(fd, *answer, complete);
}

}  // namespace vl3sim
