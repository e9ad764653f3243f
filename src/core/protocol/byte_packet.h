#pragma once
// Small fixed-capacity byte packets from which request frames are composed.

#include <array>
#include <cstdint>

#include "core/protocol/bytes.h"

namespace orteva {

// Function codes: byte 1 of every frame.
enum TFunctionCode : std::uint8_t {
    fcReadConfig = 3,
    fcReadData = 4,
    fcWrite = 16,
    fcPassword = 31,
    fcFinishWrite = 32,
};

// Set in byte 1 of an exception answer.
constexpr std::uint8_t ExceptionFlag = 0x80;

struct BytePacket {
    std::array<std::uint8_t, 8> bytes{};
    int length = 0;
};

BytePacket MakeHeader(std::uint8_t address, std::uint8_t function, std::uint8_t parameter);
BytePacket MakeArgs(std::uint8_t a, std::uint8_t b, std::uint8_t c);
BytePacket MakeByte(std::uint8_t b);
// The first n bytes of source; n is clamped to 0..8.
BytePacket MakeBytes(const std::uint8_t* source, int n);

Bytes PacketBytes(const BytePacket& packet);
Bytes PrependPacket(const BytePacket& packet, const Bytes& tail);

// A read request: header then arguments a b c (without checksum).
Bytes ReadRequest(std::uint8_t address, std::uint8_t function, std::uint8_t parameter,
                  std::uint8_t a = 0, std::uint8_t b = 0, std::uint8_t c = 0);

}  // namespace orteva
