/*
 * Turns an answer into a timed list of pieces and writes each piece at its deadline, giving up
 * once the stop signal fires. ScheduleAnswer sets offsets, sizes and due times from the options;
 * Send sleeps on the stop signal until each deadline and passes the bytes to WriteAll, which copes
 * with partial and non-blocking writes.
 */
#include "sim/answer_writer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vl3sim {

std::chrono::nanoseconds ByteTime(int baud) {
    // At 9600 baud this is 11e9 / 9600, about 1.15 ms per byte.
    return std::chrono::nanoseconds(11LL * 1000000000LL / baud);
}

std::vector<AnswerChunk> ScheduleAnswer(std::size_t size, const SimOptions& options,
                                        std::chrono::steady_clock::time_point start) {
    using std::chrono::milliseconds;
    std::vector<AnswerChunk> chunks;
    auto base = start + milliseconds(std::max(0, options.delay_ms));
    std::size_t split_at = size;
    if (options.split && options.split->bytes > 0) {
        split_at = std::min(size, static_cast<std::size_t>(options.split->bytes));
    }
    const auto pause = milliseconds(options.split ? std::max(0, options.split->pause_ms) : 0);

    // With a baud rate each byte is its own chunk, due at base plus its index times the byte time,
    // and bytes from the split point on also wait the pause: with a split at 2 and 9600 baud, byte
    // 2 is due at about 2.3 ms plus the pause.
    if (options.baud > 0) {
        const auto byte_time = ByteTime(options.baud);
        for (std::size_t i = 0; i < size; ++i) {
            auto due = base + byte_time * static_cast<long long>(i);
            if (i >= split_at) due += pause;
            chunks.push_back({i, 1, due});
        }
        return chunks;
    }
    // An empty answer yields no chunk, and a split at or past the end yields a single chunk.
    if (split_at > 0) chunks.push_back({0, split_at, base});
    if (split_at < size) chunks.push_back({split_at, size - split_at, base + pause});
    return chunks;
}

AnswerWriter::AnswerWriter(const SimOptions& options, const StopSignal& stop)
    : options_(options), stop_(stop) {}

bool AnswerWriter::Send(int fd, const orteva::Bytes& answer,
                        std::chrono::steady_clock::time_point start) const {
    for (const AnswerChunk& chunk : ScheduleAnswer(answer.size(), options_, start)) {
        if (!stop_.SleepUntil(chunk.due)) return false;
        if (!WriteAll(fd, answer.data() + chunk.offset, chunk.size)) return false;
    }
    return true;
}

bool AnswerWriter::WriteAll(int fd, const std::uint8_t* data, std::size_t size) const {
    while (size > 0) {
        // send() keeps a vanished TCP peer from raising SIGPIPE; a pseudo-terminal is no
        // socket, so it takes write().
        ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK) n = write(fd, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Waits until the descriptor is writable or the stop signal's descriptor becomes readable;
        // the latter ends the write.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd fds[2] = {{fd, POLLOUT, 0}, {stop_.Fd(), POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 && errno != EINTR) return false;
            if (fds[1].revents != 0) return false;
            if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace vl3sim
