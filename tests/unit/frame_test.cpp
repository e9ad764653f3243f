/*
 * Tests the frame layer. It covers the Crc16 value, how WithChecksum appends that value high byte
 * first, and how ChecksumMatches checks whole frames. It also covers the request builders and
 * FrameHex, which renders frames for a trace and masks password bytes.
 */
#include <gtest/gtest.h>

#include "core/protocol/byte_packet.h"
#include "core/protocol/crc16.h"
#include "core/protocol/frame_trace.h"

namespace orteva {
namespace {

// "123456789" gives the CRC-16/MODBUS check value 0x4B37. An empty input returns the starting
// value 0xFFFF unchanged.
TEST(Crc16, CheckValueAndEmpty) {
    const std::string nine = "123456789";
    EXPECT_EQ(Crc16(reinterpret_cast<const std::uint8_t*>(nine.data()), nine.size()), 0x4B37);
    EXPECT_EQ(Crc16(nullptr, 0), 0xFFFF);
}

// A request without its checksum, and the same frame as it goes on the wire.
struct FrameCase {
    Bytes request;
    Bytes wire;
};

class RequestFrame : public ::testing::TestWithParam<FrameCase> {};

// Each wire frame is the request plus its CRC, high byte first; for example, the second case ends
// in 0x0A 0x84. ChecksumMatches takes the whole frame, checksum included.
TEST_P(RequestFrame, ChecksumGoesHighByteFirst) {
    EXPECT_EQ(WithChecksum(GetParam().request), GetParam().wire);
    EXPECT_TRUE(ChecksumMatches(GetParam().wire.data(), GetParam().wire.size()));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RequestFrame,
    ::testing::Values(
        FrameCase{{0x01, 0x03, 0x00, 0x00, 0x00, 0x00},
                  {0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0xCA, 0x45}},
        FrameCase{{0x01, 0x03, 0x00, 0x00, 0x00, 0x01},
                  {0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x0A, 0x84}},
        // new network address 5 written to meter 1, and the finish request
        FrameCase{{0x01, 0x10, 0x15, 0x00, 0x05}, {0x01, 0x10, 0x15, 0x00, 0x05, 0xC7, 0xCC}},
        FrameCase{{0x01, 0x20, 0x00, 0x00}, {0x01, 0x20, 0x00, 0x00, 0x12, 0x00}},
        // clock 31-12-2013 14:30:00 written to meter 1
        FrameCase{{0x01, 0x10, 0x20, 0x02, 0x00, 0x1E, 0x0E, 0x1F, 0x0C, 0x0D},
                  {0x01, 0x10, 0x20, 0x02, 0x00, 0x1E, 0x0E, 0x1F, 0x0C, 0x0D, 0x33, 0x92}}));

// These are the second worked frame's checksum bytes in Modbus order, low byte first. They must be
// rejected, so the byte order is part of the check.
TEST(Crc16, ModbusOrderFailsTheCheck) {
    const Bytes lowFirst = {0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x84, 0x0A};
    EXPECT_FALSE(ChecksumMatches(lowFirst.data(), lowFirst.size()));
}

// ReadRequest lays out address 7, the function code (4 for fcReadData), parameter 34 and then the
// three arguments. PrependPacket puts a single byte before the tail.
TEST(BytePacket, ReadRequestIsHeaderThenArguments) {
    EXPECT_EQ(ReadRequest(7, fcReadData, 34, 0, 0, 3), (Bytes{7, 4, 34, 0, 0, 3}));
    const Bytes tail = {9, 9};
    EXPECT_EQ(PrependPacket(MakeByte(5), tail), (Bytes{5, 9, 9}));
    const std::uint8_t ten[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(PacketBytes(MakeBytes(ten, 10)).size(), 8u);
}

}  // namespace
}  // namespace orteva

namespace orteva {
namespace {

// In a password frame, every byte after the four-byte header is shown as "**", both the eight
// characters and the two checksum bytes: ten in all.
TEST(FrameTrace, PasswordsNeverShowInTheClear) {
    // Password request with "47296135" and its checksum.
    const Bytes password = WithChecksum({1, 31, 0, 0, '4', '7', '2', '9', '6', '1', '3', '5'});
    EXPECT_EQ(FrameHex(password, FrameDirection::Sent),
              "01 1F 00 00 ** ** ** ** ** ** ** ** ** **");
    const Bytes newPassword = WithChecksum({1, 16, 37, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'});
    // Parameter 37 written with function 16 is masked the same way. The 'a' (0x61) of the new
    // password must not appear anywhere in the text.
    EXPECT_EQ(FrameHex(newPassword, FrameDirection::Sent).substr(0, 14), "01 10 25 00 **");
    EXPECT_EQ(FrameHex(newPassword, FrameDirection::Sent).find("61"), std::string::npos);
    // Everything else shows as it is.
    EXPECT_EQ(FrameHex(WithChecksum({1, 3, 0, 0, 0, 0}), FrameDirection::Sent),
              "01 03 00 00 00 00 CA 45");
    // Frames without a checksum are shown byte for byte as well.
    EXPECT_EQ(FrameHex({1, 16, 21, 0, 5}, FrameDirection::Sent), "01 10 15 00 05");
}

}  // namespace
}  // namespace orteva
