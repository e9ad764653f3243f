#pragma once
// Frame checksum: CRC-16/MODBUS, sent on the wire high byte first (unlike Modbus RTU).

#include <cstddef>
#include <cstdint>

#include "core/protocol/bytes.h"

namespace orteva {

std::uint16_t Crc16(const std::uint8_t* data, std::size_t length);
inline std::uint16_t Crc16(const Bytes& data) { return Crc16(data.data(), data.size()); }

// The request followed by its checksum, high byte first.
Bytes WithChecksum(const Bytes& request);

// True when the last two of `length` bytes are the checksum of the rest, high byte first.
// Fewer than three bytes never check.
bool ChecksumMatches(const std::uint8_t* frame, std::size_t length);

}  // namespace orteva
