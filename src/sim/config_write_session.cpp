/*
 * Handles the meter's password, configuration-write and finish requests against a private copy of
 * the meter data. Password unlocks the session and takes the copy once, Write checks each request
 * and changes only the copy or the held clock time, and Finish copies both into the real data and
 * clock and locks again.
 */
#include "sim/config_write_session.h"

#include <algorithm>
#include <string>

#include "core/text/cp1251.h"
#include "sim/config_payloads.h"

namespace vl3sim {
namespace {

constexpr std::size_t kDataStart = 4;  // address, function, parameter, mode byte

// Bytes up to the first zero byte, as UTF-8.
std::string TextField(const orteva::Bytes& request, std::size_t size) {
    // Reads at most `size` bytes after the header, stopping early at a zero byte or at the end of
    // the request.
    std::string bytes;
    for (std::size_t i = kDataStart; i < kDataStart + size && i < request.size(); ++i) {
        if (request[i] == 0) break;
        bytes.push_back(static_cast<char>(request[i]));
    }
    return orteva::Cp1251ToUtf8(bytes);
}

bool IsKnownBaudRate(unsigned baud) {
    static const unsigned kRates[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400};
    return std::find(std::begin(kRates), std::end(kRates), baud) != std::end(kRates);
}

}  // namespace

Reply ConfigWriteSession::Password(const orteva::Bytes& request, const MeterData& data) {
    const orteva::Bytes expected = FixedText(data.password, 8);
    // The request must carry exactly eight bytes that match the stored password zero-filled to
    // eight, so a short password has to be sent with its trailing zeros.
    if (request.size() != kDataStart + 8 ||
        !std::equal(expected.begin(), expected.end(), request.begin() + kDataStart)) {
        unlocked_ = false;
        return Reply::Exception(kAccessRefused);
    }
    unlocked_ = true;
    if (!pending_) pending_ = data;
    return Reply::Payload({});
}

Reply ConfigWriteSession::Write(const orteva::Bytes& request) {
    const std::uint8_t parameter = request[2];
    const std::uint8_t mode = request[3];
    const auto data_size = request.size() - kDataStart;
    const auto has = [&](std::size_t n) { return data_size == n; };
    const auto at = [&](std::size_t i) { return request[kDataStart + i]; };

    const bool known = parameter == 21 || parameter == 22 || parameter == 23 || parameter == 27 ||
                       parameter == 32 || parameter == 37;
    // The parameter is checked before the lock, so an unknown parameter reports kUnknownParameter
    // even while the session is locked.
    if (!known) return Reply::Exception(kUnknownParameter);
    if (!unlocked_ || !pending_) return Reply::Exception(kAccessRefused);

    switch (parameter) {
        case 21:
            if (!has(1) || at(0) == 255) return Reply::Exception(kWrongArgument);
            pending_->network_address = at(0);
            break;
        case 22:
            if (!has(8)) return Reply::Exception(kWrongArgument);
            pending_->user_id = TextField(request, 8);
            break;
        case 23: {
            if (!has(6)) return Reply::Exception(kWrongArgument);
            // The baud rate is two bytes, low byte first, so 0x80 0x25 gives 9600; byte 3, the
            // data bits, is not checked.
            const unsigned baud = at(0) | (at(1) << 8);
            if (!IsKnownBaudRate(baud) || at(2) > 3 || at(4) > 2 || (at(5) != 1 && at(5) != 2)) {
                return Reply::Exception(kWrongArgument);
            }
            pending_->interface_baud = static_cast<std::uint16_t>(baud);
            pending_->interface_type = at(2);
            pending_->interface_parity = at(4);
            pending_->interface_stop_bits = at(5);
            break;
        }
        case 27:
            // Daylight saving comes in the mode byte, not in the data bytes.
            if (mode > 1) return Reply::Exception(kWrongArgument);
            pending_->daylight_saving = mode == 1;
            break;
        case 32: {
            if (!has(6) || mode != 2) return Reply::Exception(kWrongArgument);
            // The data bytes follow the DateTimeBytes order: seconds first, year last as an offset
            // from 2000.
            const CalendarTime time{2000 + at(5), at(4), at(3), at(2), at(1), at(0)};
            if (!IsValidCalendarTime(time)) return Reply::Exception(kWrongArgument);
            pending_clock_ = time;
            break;
        }
        case 37:
            if (!has(8)) return Reply::Exception(kWrongArgument);
            pending_->password = TextField(request, 8);
            break;
    }
    return Reply::Payload({});
}

Reply ConfigWriteSession::Finish(MeterData& data, MeterClock& clock, SteadyTime now) {
    // Changes are applied only while unlocked; either way the session locks, drops what it held
    // and replies with an empty payload.
    if (unlocked_ && pending_) data = *pending_;
    if (unlocked_ && pending_clock_) clock.Set(*pending_clock_, now);
    unlocked_ = false;
    pending_.reset();
    pending_clock_.reset();
    return Reply::Payload({});
}

}  // namespace vl3sim
