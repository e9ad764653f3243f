/*
 * Builds the byte payload for each configuration parameter the simulated meter answers, from its
 * stored data or, for the clock, from the time passed in. Two-byte numbers go low byte first,
 * texts are fixed-width Windows-1251 fields, and dates use the six-byte layout of DateTimeBytes.
 */
#include "sim/config_payloads.h"

#include "core/text/cp1251.h"

namespace vl3sim {

orteva::Bytes FixedText(const std::string& utf8, std::size_t size) {
    const std::string bytes = orteva::Utf8ToCp1251(utf8);
    orteva::Bytes out(size, 0);
    // A longer text is cut at `size` bytes; a shorter one leaves the zero fill behind it.
    for (std::size_t i = 0; i < size && i < bytes.size(); ++i) {
        out[i] = static_cast<std::uint8_t>(bytes[i]);
    }
    return out;
}

orteva::Bytes DateTimeBytes(const CalendarTime& t) {
    // Seconds come first, and the year is stored as an offset from 2000, which fits a byte only
    // for 2000 to 2255.
    return {static_cast<std::uint8_t>(t.second), static_cast<std::uint8_t>(t.minute),
            static_cast<std::uint8_t>(t.hour),   static_cast<std::uint8_t>(t.day),
            static_cast<std::uint8_t>(t.month),  static_cast<std::uint8_t>(t.year - 2000)};
}

std::optional<orteva::Bytes> ConfigPayload(std::uint8_t parameter, const MeterData& data,
                                           const CalendarTime& clock_now) {
    switch (parameter) {
        case 0:
            // Low byte first: a device id of 0x1234 gives the bytes 34 12.
            return orteva::Bytes{static_cast<std::uint8_t>(data.device_id & 0xFF),
                                 static_cast<std::uint8_t>(data.device_id >> 8)};
        case 17:
            return FixedText(data.type_text, 32);
        case 18:
            return FixedText(data.serial_number, 8);
        case 19:
            return DateTimeBytes(data.manufactured);
        case 20:
            return FixedText(data.software_version, 4);
        case 21:
            return orteva::Bytes{data.network_address};
        case 22:
            return FixedText(data.user_id, 8);
        case 23:
            // Byte 3 is the number of data bits, always 8.
            return orteva::Bytes{static_cast<std::uint8_t>(data.interface_baud & 0xFF),
                                 static_cast<std::uint8_t>(data.interface_baud >> 8),
                                 data.interface_type,
                                 8,
                                 data.interface_parity,
                                 data.interface_stop_bits};
        case 27:
            return orteva::Bytes{static_cast<std::uint8_t>(data.daylight_saving ? 1 : 0)};
        case 32:
            // Parameter 32 reads the running clock rather than stored data, unlike parameter 19.
            return DateTimeBytes(clock_now);
        case 41:
            return orteva::Bytes{static_cast<std::uint8_t>(data.circuit_types & 0xFF),
                                 static_cast<std::uint8_t>(data.circuit_types >> 8)};
        default:
            return std::nullopt;
    }
}

}  // namespace vl3sim
