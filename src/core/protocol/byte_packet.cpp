/*
 * Composes request frames from packets of at most eight bytes. Each maker fills the first bytes of
 * a packet and sets its length. PacketBytes cuts a packet to its length, and PrependPacket and
 * ReadRequest join packets into the byte string that the session checksums and sends.
 */
#include "core/protocol/byte_packet.h"

#include <algorithm>

namespace orteva {

BytePacket MakeHeader(std::uint8_t address, std::uint8_t function, std::uint8_t parameter) {
    BytePacket p;
    p.bytes[0] = address;
    p.bytes[1] = function;
    p.bytes[2] = parameter;
    p.length = 3;
    return p;
}

BytePacket MakeArgs(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    return MakeHeader(a, b, c);  // same shape: three bytes
}

BytePacket MakeByte(std::uint8_t b) {
    BytePacket p;
    p.bytes[0] = b;
    p.length = 1;
    return p;
}

BytePacket MakeBytes(const std::uint8_t* source, int n) {
    BytePacket p;
    // A negative n gives an empty packet and n above 8 is cut to 8, so the copy stays inside the
    // array; source must still hold that many bytes.
    p.length = std::clamp(n, 0, 8);
    std::copy(source, source + p.length, p.bytes.begin());
    return p;
}

Bytes PacketBytes(const BytePacket& packet) {
    // Only the first length bytes; the zeroed rest of the array is left out.
    return Bytes(packet.bytes.begin(), packet.bytes.begin() + packet.length);
}

Bytes PrependPacket(const BytePacket& packet, const Bytes& tail) {
    Bytes out = PacketBytes(packet);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

Bytes ReadRequest(std::uint8_t address, std::uint8_t function, std::uint8_t parameter,
                  std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    // Example: address 5, function 4, parameter 42 and arguments 0 0 2 give 05 04 2A 00 00 02, six
    // bytes before the checksum.
    return PrependPacket(MakeHeader(address, function, parameter), PacketBytes(MakeArgs(a, b, c)));
}

}  // namespace orteva
