// The simulated meter's answers, byte for byte, without any I/O.

#include <gtest/gtest.h>

#include "core/protocol/byte_packet.h"
#include "core/protocol/crc16.h"
#include "sim/meter_responder.h"

namespace vl3sim {
namespace {

using orteva::Bytes;
using orteva::WithChecksum;

// The clock is a SteadyTime that the test moves by hand. Make's lambda captures this, so each
// responder reads later changes to now. Every test sets options before calling Make.
class SimResponder : public ::testing::Test {
  protected:
    SimResponder() { options.data.clock_start = CalendarTime{2013, 12, 31, 14, 30, 0}; }

    MeterResponder Make() {
        return MeterResponder(options, [this] { return now; });
    }

    SimOptions options;
    SteadyTime now{};
};

// Both byte lists leave out the two checksum bytes, which WithChecksum appends on each side; name
// becomes the generated test name.
struct ConfigCase {
    const char* name;
    Bytes request;  // without checksum
    Bytes answer;   // without checksum
};

class SimConfigAnswer : public ::testing::TestWithParam<ConfigCase> {};

// The clock never moves here, so the Clock case reads exactly the configured start. Because the
// expected answer is also built by WithChecksum, a match fixes the checksum byte order as well as
// the payload.
TEST_P(SimConfigAnswer, IsByteExactWithChecksumHighByteFirst) {
    SimOptions options;
    options.data.clock_start = CalendarTime{2013, 12, 31, 14, 30, 0};
    const SteadyTime start{};
    MeterResponder meter(options, [start] { return start; });
    const auto answer = meter.Respond(WithChecksum(GetParam().request));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, WithChecksum(GetParam().answer));
}

// Function 3 reads configuration parameters, and function 4 takes a circuit number in its last
// byte. Errors return the function with its high bit set (0x83, 0x84, 0x89), then the parameter
// and a code: 1 for an unknown function, 2 for an unknown parameter, 3 for circuit 0 or 5. The
// clock answer lists seconds, minutes, hours, day, month and years since 2000: 0, 30, 14, 31, 12,
// 13. Circuit 4 is absent from the default types but still answers with a units block.
INSTANTIATE_TEST_SUITE_P(
    SimDefaultMeter, SimConfigAnswer,
    ::testing::Values(
        ConfigCase{"DeviceId", {1, 3, 0, 0, 0, 0}, {1, 3, 0, 0, 0x03, 0x02}},
        ConfigCase{"TypeText",
                   {1, 3, 17, 0, 0, 0},
                   {1,    3,    17,   0,    0xD2, 0xE5, 0xEF, 0xEB, 0xEE, 0xF1, 0xF7, 0xE5,
                    0xF2, 0xF7, 0xE8, 0xEA, 0x20, 0xC2, 0xCB, 0x2D, 0x33, 0,    0,    0,
                    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0}},
        ConfigCase{
            "Serial", {1, 3, 18, 0, 0, 0}, {1, 3, 18, 0, '0', '0', '3', '1', '2', '4', '5', '7'}},
        ConfigCase{"Manufactured", {1, 3, 19, 0, 0, 0}, {1, 3, 19, 0, 0, 0, 10, 15, 6, 21}},
        ConfigCase{"Software", {1, 3, 20, 0, 0, 0}, {1, 3, 20, 0, '2', '.', '1', '4'}},
        ConfigCase{"NetworkAddress", {1, 3, 21, 0, 0, 0}, {1, 3, 21, 0, 1}},
        // "ЦТП-17" in Windows-1251, zero-filled to 8
        ConfigCase{
            "UserId", {1, 3, 22, 0, 0, 0}, {1, 3, 22, 0, 0xD6, 0xD2, 0xCF, '-', '1', '7', 0, 0}},
        ConfigCase{"Interface", {1, 3, 23, 0, 0, 0}, {1, 3, 23, 0, 0x80, 0x25, 2, 8, 2, 1}},
        ConfigCase{"Daylight", {1, 3, 27, 0, 0, 0, 0, 0, 0}, {1, 3, 27, 0, 0}},
        ConfigCase{"Clock", {1, 3, 32, 0, 0, 0}, {1, 3, 32, 0, 0x00, 0x1E, 0x0E, 0x1F, 0x0C, 0x0D}},
        ConfigCase{"CircuitTypes", {1, 3, 41, 0, 0, 0}, {1, 3, 41, 0, 0x25, 0x01}},
        ConfigCase{"UnitsOfCircuit1", {1, 4, 34, 0, 0, 1}, {1, 4, 34, 0, 5, 3, 0, 2, 0, 2,
                                                            0, 3, 1,  3, 0, 2, 2, 0, 1, 3}},
        ConfigCase{"UnitsOfAbsentCircuit4", {1, 4, 34, 0, 0, 4}, {1, 4, 34, 0, 2, 3, 0, 2, 0, 2,
                                                                  0, 3, 0,  2, 0, 2, 2, 0, 1, 3}},
        ConfigCase{"UnknownFunction", {1, 9, 0, 0, 0, 0}, {1, 0x89, 0, 1}},
        ConfigCase{"UnknownConfigParameter", {1, 3, 99, 0, 0, 0}, {1, 0x83, 99, 2}},
        ConfigCase{"UnknownDataParameter", {1, 4, 200, 0, 0, 1}, {1, 0x84, 200, 2}},
        ConfigCase{"UnitsOfCircuitZero", {1, 4, 34, 0, 0, 0}, {1, 0x84, 34, 3}},
        ConfigCase{"UnitsOfCircuitFive", {1, 4, 34, 0, 0, 5}, {1, 0x84, 34, 3}},
        // Answering any address, the answer carries the address that was asked.
        ConfigCase{"AnyAddress", {200, 3, 21, 0, 0, 0}, {200, 3, 21, 0, 1}}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return info.param.name; });

// Words go out low byte first: 0x0210 as 0x10, 0x02, and baud 2400 = 0x0960 as 0x60, 0x09. The
// type text is zero-filled to 32 bytes, and daylight saving true becomes 1.
TEST_F(SimResponder, ConfiguredDataGoesOutAsConfigured) {
    options.data.device_id = 0x0210;
    options.data.circuit_types = 0x0521;
    options.data.type_text = "ABC";
    options.data.interface_baud = 2400;
    options.data.daylight_saving = true;
    MeterResponder meter = Make();
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 3, 0, 0, 0, 0})),
              WithChecksum({1, 3, 0, 0, 0x10, 0x02}));
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 3, 41, 0, 0, 0})),
              WithChecksum({1, 3, 41, 0, 0x21, 0x05}));
    Bytes text = {1, 3, 17, 0, 'A', 'B', 'C'};
    text.resize(4 + 32, 0);
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 3, 17, 0, 0, 0})), WithChecksum(text));
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 3, 23, 0, 0, 0})),
              WithChecksum({1, 3, 23, 0, 0x60, 0x09, 2, 8, 2, 1}));
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 3, 27, 0, 0, 0, 0, 0, 0})),
              WithChecksum({1, 3, 27, 0, 1}));
}

TEST_F(SimResponder, ClockRunsOnFromItsStart) {
    MeterResponder meter = Make();
    // Adding 9 h 30 min 5 s to 2013-12-31 14:30:00 gives 2014-01-01 00:00:05, so the answer reads
    // 5, 0, 0, 1, 1, 14.
    now += std::chrono::seconds(3600 * 9 + 60 * 30 + 5);  // into the next year
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 3, 32, 0, 0, 0})),
              WithChecksum({1, 3, 32, 0, 5, 0, 0, 1, 1, 14}));
}

// With filtering on, a frame for address 1 gets no answer at all; only the frame for 7 is answered
// and counted.
TEST_F(SimResponder, OwnAddressOnlyWhenFiltering) {
    options.answer_any_address = false;
    options.data.network_address = 7;
    MeterResponder meter = Make();
    EXPECT_FALSE(meter.Respond(WithChecksum({1, 3, 21, 0, 0, 0})).has_value());
    EXPECT_EQ(*meter.Respond(WithChecksum({7, 3, 21, 0, 0, 0})), WithChecksum({7, 3, 21, 0, 7}));
    EXPECT_EQ(meter.RequestCount(), 1);  // another meter's request is not counted
}

// A frame is neither answered nor counted when one checksum bit is flipped or when the checksum
// bytes are swapped.
TEST_F(SimResponder, BadChecksumGetsNoAnswer) {
    MeterResponder meter = Make();
    Bytes frame = WithChecksum({1, 3, 0, 0, 0, 0});
    frame.back() ^= 0x01;
    EXPECT_FALSE(meter.Respond(frame).has_value());
    // Modbus order (low byte first) is a bad checksum too.
    EXPECT_FALSE(meter.Respond({1, 3, 0, 0, 0, 0, 0x45, 0xCA}).has_value());
    EXPECT_EQ(meter.RequestCount(), 0);
}

// Each pair is an exception code and the 1-based request it replaces. The second and third
// identical requests get codes 7 and 4, and the fourth is answered normally again.
TEST_F(SimResponder, InjectedExceptionsHitTheirRequestsOnly) {
    options.exceptions = {{7, 2}, {4, 3}};
    MeterResponder meter = Make();
    const Bytes ask = WithChecksum({1, 3, 21, 0, 0, 0});
    EXPECT_EQ(*meter.Respond(ask), WithChecksum({1, 3, 21, 0, 1}));
    EXPECT_EQ(*meter.Respond(ask), WithChecksum({1, 0x83, 21, 7}));
    EXPECT_EQ(*meter.Respond(ask), WithChecksum({1, 0x83, 21, 4}));
    EXPECT_EQ(*meter.Respond(ask), WithChecksum({1, 3, 21, 0, 1}));
}

// Each block undoes the previous option before building a new meter, so only one fault acts at a
// time. answer_address changes just the address byte. bad_crc keeps the 8-byte length but spoils
// the checksum. silent drops the answer yet still counts the request.
TEST_F(SimResponder, LineFaults) {
    const Bytes ask = WithChecksum({1, 3, 0, 0, 0, 0});
    {
        options.answer_address = 0x42;
        MeterResponder meter = Make();
        EXPECT_EQ(*meter.Respond(ask), WithChecksum({0x42, 3, 0, 0, 3, 2}));
    }
    {
        options.answer_address.reset();
        options.bad_crc = true;
        MeterResponder meter = Make();
        const Bytes answer = *meter.Respond(ask);
        EXPECT_EQ(answer.size(), 8u);
        EXPECT_FALSE(orteva::ChecksumMatches(answer.data(), answer.size()));
    }
    {
        options.bad_crc = false;
        options.silent = true;
        MeterResponder meter = Make();
        EXPECT_FALSE(meter.Respond(ask).has_value());
        EXPECT_EQ(meter.RequestCount(), 1);
    }
}

// Function 31 opens writing with an 8-character password, 16 writes, and 32 finishes. Before the
// password is accepted, writes fail with code 4, and so does a wrong password. While writing is
// open, an invalid value gives code 3 and an unknown parameter gives code 2. Accepted writes take
// effect only at function 32, after which writing is locked again.
TEST_F(SimResponder, WritesNeedThePasswordAndApplyAtFinish) {
    MeterResponder meter = Make();
    const Bytes new_address = WithChecksum({1, 16, 21, 0, 5});
    const Bytes finish = WithChecksum({1, 32, 0, 0});
    const Bytes ask_address = WithChecksum({1, 3, 21, 0, 0, 0});

    EXPECT_EQ(*meter.Respond(new_address), WithChecksum({1, 0x90, 21, 4}));  // locked
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 31, 0, 0, '1', '2', '3', '4', '5', '6', '7', '8'})),
              WithChecksum({1, 0x9F, 0, 4}));  // wrong password
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 31, 0, 0, '4', '7', '2', '9', '6', '1', '3', '5'})),
              WithChecksum({1, 31, 0, 0}));
    EXPECT_EQ(*meter.Respond(new_address), WithChecksum({1, 16, 21, 0}));
    // The new clock differs from the current one only in its last byte, the year, which goes from
    // 13 to 14.
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 16, 32, 2, 0, 0x1E, 0x0E, 0x1F, 0x0C, 0x0E})),
              WithChecksum({1, 16, 32, 0}));
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 16, 23, 0, 0x60, 0x09, 7, 8, 2, 1})),
              WithChecksum({1, 0x90, 23, 3}));  // no interface type 7
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 16, 99, 0, 0})), WithChecksum({1, 0x90, 99, 2}));
    // Held back until the finish.
    EXPECT_EQ(*meter.Respond(ask_address), WithChecksum({1, 3, 21, 0, 1}));
    EXPECT_EQ(*meter.Respond(finish), WithChecksum({1, 32, 0, 0}));
    EXPECT_EQ(*meter.Respond(ask_address), WithChecksum({1, 3, 21, 0, 5}));
    EXPECT_EQ(*meter.Respond(WithChecksum({1, 3, 32, 0, 0, 0})),
              WithChecksum({1, 3, 32, 0, 0, 0x1E, 0x0E, 0x1F, 0x0C, 0x0E}));
    // Locked again after the finish.
    EXPECT_EQ(*meter.Respond(new_address), WithChecksum({1, 0x90, 21, 4}));
}

// The replies to the open, write and finish are not checked. Once the finish applies address 9,
// frames for 1 are ignored and frames for 9 are answered.
TEST_F(SimResponder, NewAddressMovesTheFilter) {
    options.answer_any_address = false;
    MeterResponder meter = Make();
    meter.Respond(WithChecksum({1, 31, 0, 0, '4', '7', '2', '9', '6', '1', '3', '5'}));
    meter.Respond(WithChecksum({1, 16, 21, 0, 9}));
    meter.Respond(WithChecksum({1, 32, 0, 0}));
    EXPECT_FALSE(meter.Respond(WithChecksum({1, 3, 21, 0, 0, 0})).has_value());
    EXPECT_EQ(*meter.Respond(WithChecksum({9, 3, 21, 0, 0, 0})), WithChecksum({9, 3, 21, 0, 9}));
}

}  // namespace
}  // namespace vl3sim
