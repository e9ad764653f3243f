// The simulated meter over real links: a loopback TCP socket and a pseudo-terminal.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

#include "core/protocol/crc16.h"
#include "sim/answer_writer.h"
#include "sim/pty_simulator.h"
#include "sim/tcp_simulator.h"

namespace vl3sim {
namespace {

using orteva::Bytes;
using orteva::WithChecksum;

// Reads until `expected` bytes came or the line stayed quiet for `quiet_ms`.
Bytes ReadAnswer(int fd, std::size_t expected, int quiet_ms = 2000) {
    // Returns early on a quiet line, end of file or a read error, so the result can be shorter
    // than expected. Tests compare it with the full answer.
    Bytes answer;
    while (answer.size() < expected) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, quiet_ms) <= 0) break;
        // One read can take up to 256 bytes, so more than expected can come back if extra bytes
        // are already waiting.
        std::uint8_t chunk[256];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) break;
        answer.insert(answer.end(), chunk, chunk + n);
    }
    return answer;
}

bool WriteFrame(int fd, const Bytes& frame) {
    // A partial write counts as a failure.
    return write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
}

int ConnectLoopback(std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // The socket is closed on failure, so only a connected descriptor or -1 is returned.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int OpenRawSerial(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    termios t{};
    tcgetattr(fd, &t);
    // Raw mode stops the terminal from changing bytes on the way. The flush discards anything left
    // over from an earlier open.
    cfmakeraw(&t);
    cfsetspeed(&t, B2400);
    tcsetattr(fd, TCSANOW, &t);
    tcflush(fd, TCIOFLUSH);
    return fd;
}

SimOptions Fixed() {
    SimOptions options;
    // A fixed clock start gives the same answer every run to requests whose answer depends on the
    // clock.
    options.data.clock_start = CalendarTime{2013, 12, 31, 14, 30, 0};
    return options;
}

TEST(SimTcp, AnswersOverLoopbackAcrossReconnects) {
    TcpSimulator sim(Fixed());
    // Port 0 lets the system pick a free port, and Port() reports the port it picked.
    ASSERT_TRUE(sim.Start(0));
    ASSERT_NE(sim.Port(), 0);
    const Bytes ask = WithChecksum({1, 3, 0, 0, 0, 0});
    const Bytes expected = WithChecksum({1, 3, 0, 0, 3, 2});
    for (int round = 0; round < 5; ++round) {
        const int fd = ConnectLoopback(sim.Port());
        ASSERT_GE(fd, 0);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(WriteFrame(fd, ask));
            EXPECT_EQ(ReadAnswer(fd, expected.size()), expected);
        }
        close(fd);
    }
    // Five connections with three requests each make 15 requests.
    EXPECT_EQ(sim.RequestCount(), 15);
}

TEST(SimTcp, NewConnectionTakesOverAStaleOne) {
    TcpSimulator sim(Fixed());
    ASSERT_TRUE(sim.Start(0));
    const int stale = ConnectLoopback(sim.Port());
    ASSERT_GE(stale, 0);
    // The first connection is still open when the second one connects. The answer must come on the
    // new one.
    const int fresh = ConnectLoopback(sim.Port());
    ASSERT_GE(fresh, 0);
    const Bytes expected = WithChecksum({1, 3, 21, 0, 1});
    ASSERT_TRUE(WriteFrame(fresh, WithChecksum({1, 3, 21, 0, 0, 0})));
    EXPECT_EQ(ReadAnswer(fresh, expected.size()), expected);
    close(stale);
    close(fresh);
}

TEST(SimTcp, SplitAnswerArrivesWhole) {
    SimOptions options = Fixed();
    // The first 3 bytes go out, and the rest follows 300 ms later.
    options.split = SplitAnswer{3, 300};  // long enough to see the two parts apart
    TcpSimulator sim(options);
    ASSERT_TRUE(sim.Start(0));
    const int fd = ConnectLoopback(sim.Port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(WriteFrame(fd, WithChecksum({1, 3, 41, 0, 0, 0})));
    // ReadAnswer returns as soon as 3 bytes have arrived, before the rest is due. The 2000 ms
    // quiet time is longer than the 300 ms pause, so the second read waits for the rest.
    const Bytes first = ReadAnswer(fd, 3);
    EXPECT_EQ(first, (Bytes{1, 3, 41}));
    const Bytes rest = ReadAnswer(fd, 5);
    EXPECT_EQ(rest.size(), 5u);
    Bytes whole = first;
    whole.insert(whole.end(), rest.begin(), rest.end());
    // 3 bytes and then 5 make up the whole 8-byte answer.
    EXPECT_EQ(whole, WithChecksum({1, 3, 41, 0, 0x25, 0x01}));
    close(fd);
}

TEST(SimTcp, StopEndsAPendingDelayedAnswer) {
    SimOptions options = Fixed();
    // 600000 ms is ten minutes.
    options.delay_ms = 600000;
    TcpSimulator sim(options);
    ASSERT_TRUE(sim.Start(0));
    const int fd = ConnectLoopback(sim.Port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(WriteFrame(fd, WithChecksum({1, 3, 0, 0, 0, 0})));
    while (sim.RequestCount() == 0) usleep(1000);
    sim.Stop();  // must not wait ten minutes
    // No byte may arrive within 100 ms of Stop.
    EXPECT_TRUE(ReadAnswer(fd, 1, 100).empty());
    close(fd);
}

TEST(SimPty, AnswersWhileThePortIsOpenedAndClosedForEveryRequest) {
    PtySimulator sim(Fixed());
    ASSERT_TRUE(sim.Start());
    ASSERT_EQ(sim.SlavePath().rfind("/dev/pts/", 0), 0u);
    const Bytes ask = WithChecksum({1, 3, 32, 0, 0, 0});
    for (int i = 0; i < 200; ++i) {
        const int fd = OpenRawSerial(sim.SlavePath());
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(WriteFrame(fd, ask));
        // Every answer to this request is 12 bytes long, checksum included.
        const Bytes answer = ReadAnswer(fd, 12);
        ASSERT_EQ(answer.size(), 12u) << "request " << i;
        ASSERT_TRUE(orteva::ChecksumMatches(answer.data(), answer.size()));
        EXPECT_EQ((Bytes(answer.begin(), answer.begin() + 4)), (Bytes{1, 3, 32, 0}));
        close(fd);
        // Now and then leave the port closed for a while, as between a user's clicks:
        // the line must not hang up meanwhile.
        if (i % 50 == 0) usleep(50000);
    }
    EXPECT_EQ(sim.RequestCount(), 200);
}

TEST(SimPty, SlaveStartsRaw) {
    // Before the program sets anything, the line must neither echo answers back into the
    // simulator nor translate or swallow bytes.
    PtySimulator sim(Fixed());
    ASSERT_TRUE(sim.Start());
    // The slave is opened without any terminal settings, so the flags checked are the ones the
    // simulator left on it.
    const int fd = open(sim.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(tcgetattr(fd, &t), 0);
    EXPECT_EQ(t.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_iflag & (ICRNL | IXON | ISTRIP | INLCR | IGNCR), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    close(fd);
}

TEST(SimPty, BinaryBytesPassUnchanged) {
    // Bytes that a cooked line would turn or swallow: CR, XON/XOFF, DEL, 0xFF.
    SimOptions options = Fixed();
    options.data.device_id = 0x110D;
    options.data.serial_number = "\x13\x7F\r\n\x11";
    PtySimulator sim(options);
    ASSERT_TRUE(sim.Start());
    const int fd = OpenRawSerial(sim.SlavePath());
    ASSERT_GE(fd, 0);
    // The device id is sent low byte first, 0x0D and then 0x11.
    const Bytes id = WithChecksum({1, 3, 0, 0, 0x0D, 0x11});
    ASSERT_TRUE(WriteFrame(fd, WithChecksum({1, 3, 0, 0, 0, 0})));
    EXPECT_EQ(ReadAnswer(fd, id.size()), id);
    // The five serial number bytes are followed by zeros up to eight bytes.
    const Bytes serial = WithChecksum({1, 3, 18, 0, 0x13, 0x7F, '\r', '\n', 0x11, 0, 0, 0});
    ASSERT_TRUE(WriteFrame(fd, WithChecksum({1, 3, 18, 0, 0, 0})));
    EXPECT_EQ(ReadAnswer(fd, serial.size()), serial);
    close(fd);
}

TEST(SimAnswerSchedule, PacedBytesKeepAbsoluteDeadlines) {
    SimOptions options;
    options.baud = 2400;
    options.delay_ms = 10;
    options.split = SplitAnswer{2, 50};
    const auto start = std::chrono::steady_clock::time_point{};
    const auto chunks = ScheduleAnswer(4, options, start);
    ASSERT_EQ(chunks.size(), 4u);
    const auto byte = ByteTime(2400);
    // 4583333 ns is 11/2400 of a second, cut to whole nanoseconds.
    EXPECT_EQ(byte, std::chrono::nanoseconds(4583333));
    using std::chrono::milliseconds;
    // Each deadline is counted from start. The first byte waits the 10 ms delay, and each later
    // byte one byte time more.
    EXPECT_EQ(chunks[0].due, start + milliseconds(10));
    EXPECT_EQ(chunks[1].due, start + milliseconds(10) + byte);
    // After two bytes the split adds 50 ms, so the third byte is due at 10 + 50 ms plus two byte
    // times.
    EXPECT_EQ(chunks[2].due, start + milliseconds(60) + 2 * byte);
    EXPECT_EQ(chunks[3].due, start + milliseconds(60) + 3 * byte);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        EXPECT_EQ(chunks[i].offset, i);
        EXPECT_EQ(chunks[i].size, 1u);
    }
}

TEST(SimAnswerSchedule, UnpacedAnswerGoesInOneOrTwoWrites) {
    SimOptions options;
    const auto start = std::chrono::steady_clock::time_point{};
    // With default options the answer is not paced or split, so it goes in a single chunk of all 8
    // bytes.
    auto chunks = ScheduleAnswer(8, options, start);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0].size, 8u);
    options.split = SplitAnswer{20, 5};  // longer than the answer: one write
    EXPECT_EQ(ScheduleAnswer(8, options, start).size(), 1u);
    options.split = SplitAnswer{5, 5};
    chunks = ScheduleAnswer(8, options, start);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[1].offset, 5u);
    EXPECT_EQ(chunks[1].size, 3u);
    // The second part starts at byte 5, holds the other 3 bytes, and is due 5 ms after start.
    EXPECT_EQ(chunks[1].due, start + std::chrono::milliseconds(5));
}

}  // namespace
}  // namespace vl3sim
