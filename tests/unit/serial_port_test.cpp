/*
 * Tests MSerial on a pseudo-terminal. It checks that opening with given parameters succeeds even
 * with parity set, and that writes arrive byte for byte. A read ends after the interval of silence
 * once data has arrived, or after the total limit on a silent line. Bytes waiting before a request
 * are dropped, and failed opens report error codes.
 */
#include "core/links/serial_port.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "pseudo_terminal.h"

namespace orteva {
namespace {

using namespace std::chrono;

// Builds port parameters at 2400 baud with even parity, a 100 ms interval and a total limit that
// defaults to 2000 ms.
TPortParams ParamsFor(const std::string& device, std::uint32_t total = 2000) {
    TPortParams p;
    p.device = device;
    p.baudRate = 2400;
    p.parity = kEvenParity;  // a pseudo-terminal drops it; the open must still succeed
    p.readInterval = 100;
    p.readTotal = total;
    return p;
}

long long MillisecondsSince(steady_clock::time_point start) {
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

TEST(SerialPort, OpensAPseudoTerminalWithParityAndWritesBytesExactly) {
    PseudoTerminal pty;
    MSerial port(ParamsFor(pty.SlavePath()));
    ASSERT_TRUE(port.IsOpen) << port.ErrorText;
    EXPECT_EQ(port.ErrorCode, 0);
    const Bytes frame = {0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x45};
    EXPECT_EQ(port.Write(frame.data(), 8), 8);
    EXPECT_EQ(pty.Receive(), frame);
}

// The 40 ms gap is shorter than the interval, so bytes 6 and 7 join the answer. The 400 ms gap
// ends it, so Read returns 7 bytes, and bytes 8 and 9 never arrive in this read.
TEST(SerialPort, AnswerEndsAfterTheIntervalOfSilence) {
    PseudoTerminal pty;
    MSerial port(ParamsFor(pty.SlavePath()));
    ASSERT_TRUE(port.IsOpen);
    std::thread meter([&] {
        pty.Send({1, 2, 3, 4, 5});
        std::this_thread::sleep_for(milliseconds(40));  // shorter than the interval
        pty.Send({6, 7});
        std::this_thread::sleep_for(milliseconds(400));  // longer: splits the answer
        pty.Send({8, 9});
    });
    std::uint8_t buffer[256];
    const auto start = steady_clock::now();
    const int n = port.Read(buffer, 256);
    const auto took = MillisecondsSince(start);
    meter.join();
    EXPECT_EQ(n, 7);
    EXPECT_GE(took, 130);  // 40 ms inside the answer plus 100 ms of silence
    EXPECT_LT(took, 400);
}

// With the total limit at 300 ms, the bound of 540 leaves a few milliseconds of slack below 556.
TEST(SerialPort, SilentLineEndsAfterTheTotalLimit) {
    PseudoTerminal pty;
    MSerial port(ParamsFor(pty.SlavePath(), 300));
    ASSERT_TRUE(port.IsOpen);
    std::uint8_t buffer[256];
    const auto start = steady_clock::now();
    EXPECT_EQ(port.Read(buffer, 256), 0);
    const auto took = MillisecondsSince(start);
    EXPECT_GE(took, 540);  // 256 ms for the bytes asked plus the 300 ms constant
    EXPECT_LT(took, 1500);
}

// The three 0xEE bytes are waiting before Write. Read returns only the six bytes sent after the
// request.
TEST(SerialPort, StaleBytesAreDiscardedBeforeEachRequest) {
    PseudoTerminal pty;
    MSerial port(ParamsFor(pty.SlavePath()));
    ASSERT_TRUE(port.IsOpen);
    pty.Send({0xEE, 0xEE, 0xEE});  // a late answer to an earlier request
    std::this_thread::sleep_for(milliseconds(50));
    const Bytes frame = {1, 3, 0, 0, 0, 0, 0xCA, 0x45};
    port.Write(frame.data(), 8);
    pty.Send({1, 3, 0, 0, 3, 2});
    std::uint8_t buffer[256];
    const int n = port.Read(buffer, 256);
    EXPECT_EQ(Bytes(buffer, buffer + n), (Bytes{1, 3, 0, 0, 3, 2}));
}

// A missing device gives ErrorCode 1 and some error text, and Write and Read on the closed port
// both return 0.
TEST(SerialPort, MissingOrBusyPortFailsToOpen) {
    MSerial missing(ParamsFor("/dev/ttyDoesNotExist42"));
    EXPECT_FALSE(missing.IsOpen);
    EXPECT_EQ(missing.ErrorCode, 1);
    EXPECT_FALSE(missing.ErrorText.empty());
    std::uint8_t b[8] = {};
    EXPECT_EQ(missing.Write(b, 8), 0);
    EXPECT_EQ(missing.Read(b, 8), 0);

    PseudoTerminal pty;
    MSerial first(ParamsFor(pty.SlavePath()));
    ASSERT_TRUE(first.IsOpen);
    // A second MSerial on a slave the first one holds open fails with ErrorCode 1.
    MSerial second(ParamsFor(pty.SlavePath()));
    EXPECT_FALSE(second.IsOpen);
    EXPECT_EQ(second.ErrorCode, 1);
}

// 12345 baud is not a supported speed, so the open is refused with ErrorCode 3.
TEST(SerialPort, UnsupportedSpeedIsRefused) {
    PseudoTerminal pty;
    TPortParams p = ParamsFor(pty.SlavePath());
    p.baudRate = 12345;
    MSerial port(p);
    EXPECT_FALSE(port.IsOpen);
    EXPECT_EQ(port.ErrorCode, 3);
}

}  // namespace
}  // namespace orteva
