/*
 * Turns one checksummed request frame into an answer frame. Respond drops frames with a bad
 * checksum or a foreign address and counts the rest. It then applies the silent,
 * injected-exception, answer-address and bad-checksum faults from the options. Normal requests go
 * to Decide, which dispatches by function code to the configuration payloads, ReadData or the
 * write session. ReadData serves one circuit's units block, current values or totals from that
 * circuit's HeatModel. The model's seconds are measured from the steady time taken at
 * construction.
 */
#include "sim/meter_responder.h"

#include <algorithm>

#include "core/protocol/byte_packet.h"
#include "core/protocol/crc16.h"
#include "sim/config_payloads.h"
#include "sim/measurement_payloads.h"

namespace vl3sim {
namespace {

// An exception answer sets ExceptionFlag in the function byte and puts the code in the fourth
// byte. A normal answer has zero there, followed by the payload. The checksum is appended last.
orteva::Bytes AnswerFrame(std::uint8_t address, std::uint8_t function, std::uint8_t parameter,
                          const Reply& reply) {
    orteva::Bytes answer;
    if (reply.exception != 0) {
        answer = {address, static_cast<std::uint8_t>(function | orteva::ExceptionFlag), parameter,
                  reply.exception};
    } else {
        answer = {address, function, parameter, 0};
        answer.insert(answer.end(), reply.payload.begin(), reply.payload.end());
    }
    return orteva::WithChecksum(answer);
}

}  // namespace

// clock_ and circuits_ read options_, which is initialised first because of member declaration
// order. Each HeatModel gets its circuit number, its type nibble and the shared fault word.
MeterResponder::MeterResponder(SimOptions options, TimeSource now)
    : options_(std::move(options)),
      now_(std::move(now)),
      started_(now_()),
      clock_(options_.data.clock_start.value_or(LocalTimeNow()), started_),
      circuits_{{{1, CircuitType(options_.data.circuit_types, 1), options_.data.fault_word},
                 {2, CircuitType(options_.data.circuit_types, 2), options_.data.fault_word},
                 {3, CircuitType(options_.data.circuit_types, 3), options_.data.fault_word},
                 {4, CircuitType(options_.data.circuit_types, 4), options_.data.fault_word}}} {}

std::optional<orteva::Bytes> MeterResponder::Respond(const orteva::Bytes& frame) {
    // Four bytes is the minimum: address, function and the two checksum bytes.
    if (frame.size() < 4 || !orteva::ChecksumMatches(frame.data(), frame.size())) {
        return std::nullopt;
    }
    // The two checksum bytes are stripped, so `request` holds only address, function and the bytes
    // after them.
    const orteva::Bytes request(frame.begin(), frame.end() - 2);
    const std::uint8_t address = request[0];
    if (!options_.answer_any_address && address != options_.data.network_address) {
        return std::nullopt;
    }
    // The count rises before the silent check, so silent requests still advance RequestCount and
    // the numbering that injected exceptions match. Frames rejected above are not counted.
    const int number = ++request_count_;
    if (options_.silent) return std::nullopt;

    const std::uint8_t function = request[1];
    // A two-byte request echoes parameter 0, and Decide answers it with the unknown-function
    // exception.
    const std::uint8_t parameter = request.size() > 2 ? request[2] : 0;
    Reply reply;
    // The first injected exception whose number matches wins. Numbering starts at 1 because the
    // counter is pre-incremented.
    const auto injected =
        std::find_if(options_.exceptions.begin(), options_.exceptions.end(),
                     [number](const InjectedException& e) { return e.request_number == number; });
    if (injected != options_.exceptions.end()) {
        reply = Reply::Exception(static_cast<std::uint8_t>(injected->code));
    } else {
        reply = Decide(request, now_());
    }

    orteva::Bytes answer =
        AnswerFrame(options_.answer_address.value_or(address), function, parameter, reply);
    // Flipping the last byte makes the checksum mismatch while the rest of the answer stays
    // intact.
    if (options_.bad_crc) answer.back() ^= 0xFF;
    return answer;
}

Reply MeterResponder::Decide(const orteva::Bytes& request, SteadyTime now) {
    if (request.size() < 3) return Reply::Exception(kUnknownFunction);
    const std::uint8_t function = request[1];
    const std::uint8_t parameter = request[2];
    switch (function) {
        case orteva::fcReadConfig: {
            auto payload = ConfigPayload(parameter, options_.data, clock_.Now(now));
            if (!payload) return Reply::Exception(kUnknownParameter);
            return Reply::Payload(std::move(*payload));
        }
        case orteva::fcReadData:
            return ReadData(request, now);
        case orteva::fcWrite:
            return writes_.Write(request);
        case orteva::fcPassword:
            return writes_.Password(request, options_.data);
        case orteva::fcFinishWrite:
            return writes_.Finish(options_.data, clock_, now);
        default:
            return Reply::Exception(kUnknownFunction);
    }
}

Reply MeterResponder::ReadData(const orteva::Bytes& request, SteadyTime now) {
    const std::uint8_t parameter = request[2];
    // Parameter 34 is the units block, 46 the current values, and 1, 42, 43 and 44 the totals.
    const bool units = parameter == 34;
    const bool current = parameter == 46;
    const bool totals = parameter == 1 || parameter == 42 || parameter == 43 || parameter == 44;
    if (!units && !current && !totals) return Reply::Exception(kUnknownParameter);

    // Argument c (byte 5) is the circuit.
    const int circuit = request.size() > 5 ? request[5] : 0;
    if (circuit < 1 || circuit > 4) return Reply::Exception(kWrongArgument);
    const MeterData& data = options_.data;
    const CircuitUnitsBlock& block = data.units[circuit - 1];
    // Every circuit has a units block, an absent one too.
    if (units) return Reply::Payload(orteva::Bytes(block.begin(), block.end()));

    // Measurements exist only for a present circuit of a known type.
    const int type = CircuitType(data.circuit_types, circuit);
    // Type 0 (an absent circuit) and codes 6 to 15 are rejected.
    if (type < 1 || type > 5) return Reply::Exception(kWrongArgument);
    HeatModel& model = circuits_[circuit - 1];
    if (current) {
        const double seconds = std::chrono::duration<double>(now - started_).count();
        return Reply::Payload(CurrentValuesPayload(data.circuit_types, type, model.At(seconds),
                                                   block, data.fault_word));
    }
    // The moment can be negative, and the model then extrapolates the totals backwards.
    const CircuitReadings then = model.At(TotalsMoment(parameter, now));
    return Reply::Payload(TotalsPayload(data.circuit_types, then.q1, then.q2, block));
}

double MeterResponder::TotalsMoment(std::uint8_t parameter, SteadyTime now) const {
    const double seconds = std::chrono::duration<double>(now - started_).count();
    const CalendarTime today = clock_.Now(now);
    // Example for parameter 43 with the meter clock at 15 March 14:30:00. The start becomes 1
    // March 00:00, 14 days 14.5 h earlier, so 1261800 s are subtracted from the model seconds.
    CalendarTime start{today.year, today.month, today.day, 0, 0, 0};
    if (parameter == 1) return seconds;
    if (parameter == 43 || parameter == 44) start.day = 1;
    if (parameter == 44) start.month = 1;
    // The difference comes from the meter clock, which can have been Set apart from started_. The
    // result can therefore lie before the model start.
    return seconds - static_cast<double>(ToSerialSeconds(today) - ToSerialSeconds(start));
}

}  // namespace vl3sim
