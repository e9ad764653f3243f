// Current values and accumulated totals of the simulated meter: layouts by circuit type,
// fields at their offsets, physics that hangs together, totals that grow.

#include <gtest/gtest.h>

#include <cstring>

#include "core/protocol/crc16.h"
#include "sim/meter_responder.h"

namespace vl3sim {
namespace {

using orteva::Bytes;
using orteva::WithChecksum;
using std::chrono::hours;
using std::chrono::seconds;

constexpr double kHeatCapacity = 4.19;  // kJ/(kg·K)

// Payload fields; offsets count from the first payload byte (answer byte 4).
float FloatAt(const Bytes& answer, std::size_t offset) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t(answer.at(4 + offset + i)) << (8 * i);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
std::uint32_t CountAt(const Bytes& answer, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(answer.at(4 + offset + i)) << (8 * i);
    return value;
}
unsigned WordAt(const Bytes& answer, std::size_t offset) {
    return answer.at(4 + offset) | (answer.at(4 + offset + 1) << 8);
}

class SimMeasurements : public ::testing::Test {
  protected:
    SimMeasurements() {
        options.data.clock_start = CalendarTime{2024, 3, 10, 12, 0, 0};
        options.data.fault_word = 0x000A;
    }

    Bytes Ask(MeterResponder& meter, std::uint8_t parameter, std::uint8_t circuit) {
        const auto answer = meter.Respond(WithChecksum({1, 4, parameter, 0, 0, circuit}));
        EXPECT_TRUE(answer.has_value());
        if (!answer) return {};
        EXPECT_TRUE(orteva::ChecksumMatches(answer->data(), answer->size()));
        return *answer;
    }
    MeterResponder Make() {
        return MeterResponder(options, [this] { return now; });
    }

    SimOptions options;
    SteadyTime now{};
};

struct LayoutCase {
    std::uint16_t word;
    std::uint8_t circuit;
    std::size_t payload;  // 0: exception 3
};

TEST_F(SimMeasurements, CurrentValuesSizeFollowsTheCircuitType) {
    for (const LayoutCase& c :
         {LayoutCase{0x0521, 1, 28}, LayoutCase{0x0521, 2, 60}, LayoutCase{0x0521, 3, 92},
          LayoutCase{0x0521, 4, 0}, LayoutCase{0x0043, 1, 60}, LayoutCase{0x0043, 2, 60},
          LayoutCase{0x0006, 1, 0}, LayoutCase{0x0521, 0, 0}, LayoutCase{0x0521, 5, 0}}) {
        options.data.circuit_types = c.word;
        MeterResponder meter = Make();
        const Bytes answer = Ask(meter, 46, c.circuit);
        SCOPED_TRACE(testing::Message() << std::hex << c.word << " circuit " << int(c.circuit));
        if (c.payload == 0) {
            EXPECT_EQ(answer, WithChecksum({1, 0x84, 46, 3}));
            EXPECT_EQ(Ask(meter, 1, c.circuit), WithChecksum({1, 0x84, 1, 3}));
            continue;
        }
        ASSERT_EQ(answer.size(), 4 + c.payload + 2);
        EXPECT_EQ(Bytes(answer.begin(), answer.begin() + 6),
                  (Bytes{1, 4, 46, 0, std::uint8_t(c.word & 0xFF), std::uint8_t(c.word >> 8)}));
        for (const std::uint8_t parameter : {1, 42, 43, 44}) {
            const Bytes totals = Ask(meter, parameter, c.circuit);
            ASSERT_EQ(totals.size(), 4u + 10 + 2);
            EXPECT_EQ(WordAt(totals, 0), c.word);
        }
    }
}

TEST_F(SimMeasurements, OpenSystemFieldsAtTheirOffsets) {
    options.data.circuit_types = 0x0005;
    options.data.units[0] = {5, 3, 0, 2, 0, 2, 0, 3,
                             1, 3, 0, 2, 2, 0, 0, 1};  // Gcal, Mcal/h, h, kPa
    MeterResponder meter = Make();
    now += seconds(1234);
    const Bytes a = Ask(meter, 46, 1);
    ASSERT_EQ(a.size(), 4u + 92 + 2);
    const float q1 = FloatAt(a, 2), q2 = FloatAt(a, 6);
    const float v1 = FloatAt(a, 10), v2 = FloatAt(a, 14);
    const float m1 = FloatAt(a, 18), m2 = FloatAt(a, 22);
    const float t1 = FloatAt(a, 26), t2 = FloatAt(a, 30), t3 = FloatAt(a, 34);
    const float p1 = FloatAt(a, 38), p2 = FloatAt(a, 42);
    const float gv1 = FloatAt(a, 68), gv2 = FloatAt(a, 72);
    const float gm1 = FloatAt(a, 76), gm2 = FloatAt(a, 80);
    const float power1 = FloatAt(a, 84), power2 = FloatAt(a, 88);

    EXPECT_GT(q1, q2);
    EXPECT_GT(v1, v2);
    EXPECT_GT(m1, 0.9f * v1);
    EXPECT_LT(m1, v1);
    EXPECT_GT(m2, 0.9f * v2);
    EXPECT_GT(t1, 80);
    EXPECT_LT(t1, 90);
    EXPECT_GT(t2, 50);
    EXPECT_LT(t2, 60);
    EXPECT_GT(t3, 5);
    EXPECT_LT(t3, 15);
    EXPECT_GT(p1, p2);  // kPa: hundreds
    EXPECT_GT(p1, 100);
    EXPECT_GT(gv1, gv2);
    EXPECT_NEAR(gm1 / gv1, 0.97, 0.02);  // density of hot water, t/m3
    // Heat power = mass flow · c · temperature difference, in Mcal/h.
    const double to_mcal_per_hour = 3600.0 / 4186.8;
    EXPECT_NEAR(power1, gm1 / 3.6 * kHeatCapacity * (t1 - t3) * to_mcal_per_hour, 0.001 * power1);
    EXPECT_NEAR(power2, gm2 / 3.6 * kHeatCapacity * (t2 - t3) * to_mcal_per_hour, 0.001 * power2);
    // Operating times in hours; the fault word as configured, unused bytes zero.
    EXPECT_EQ(CountAt(a, 50), (3u * 365 * 86400 + 3600 + 1234) / 3600);
    EXPECT_EQ(CountAt(a, 54), (5400u + 1234) / 3600);
    EXPECT_EQ(WordAt(a, 64), 0x000Au);
    for (const std::size_t offset : {58, 59, 60, 61, 62, 63, 66, 67}) {
        EXPECT_EQ(a.at(4 + offset), 0) << offset;
    }
}

TEST_F(SimMeasurements, OneFlowAndVolumeLayouts) {
    options.data.circuit_types = 0x0031;  // circuit 1 volume only, circuit 2 closed system
    options.data.units[0] = {2, 3, 0, 3, 0, 3, 0, 4, 0, 1, 0, 2, 1, 0, 1, 2};  // time in minutes
    options.data.units[1] = {2, 3, 0, 3, 0, 3, 0, 3, 0, 1, 0, 1, 3, 0, 1, 3};  // kW, days, MPa
    options.data.fault_word = 0;
    MeterResponder meter = Make();
    now += seconds(600);

    const Bytes one = Ask(meter, 46, 2);
    ASSERT_EQ(one.size(), 4u + 60 + 2);
    const float t1 = FloatAt(one, 14), t2 = FloatAt(one, 18);
    const float p1 = FloatAt(one, 22), p2 = FloatAt(one, 26);
    const float gv1 = FloatAt(one, 48), gm1 = FloatAt(one, 52), power = FloatAt(one, 56);
    EXPECT_GT(FloatAt(one, 2), 0);   // Q1
    EXPECT_GT(FloatAt(one, 6), 0);   // V1
    EXPECT_GT(FloatAt(one, 10), 0);  // M1
    EXPECT_GT(t1, t2 + 10);
    EXPECT_GT(p1, p2);
    EXPECT_LT(p1, 1.6f);                                                       // MPa
    EXPECT_NEAR(power, gm1 / 3.6 * kHeatCapacity * (t1 - t2), 0.001 * power);  // kW
    EXPECT_GT(gv1, 0);
    EXPECT_EQ(CountAt(one, 30), (3u * 365 * 86400 + 2 * 3600 + 600) / 86400);
    EXPECT_EQ(CountAt(one, 34), 0u);  // 5400 s without faults since: no whole day
    EXPECT_EQ(WordAt(one, 44), 0u);

    const Bytes volume = Ask(meter, 46, 1);
    ASSERT_EQ(volume.size(), 4u + 28 + 2);
    EXPECT_GT(FloatAt(volume, 2), 1000);  // V1, m3
    EXPECT_EQ(CountAt(volume, 6), (3u * 365 * 86400 + 3600 + 600) / 60);
    EXPECT_EQ(CountAt(volume, 10), 5400u / 60);  // no faults: does not grow
    EXPECT_EQ(WordAt(volume, 20), 0u);
    EXPECT_GT(FloatAt(volume, 24), 0);  // Gv1
    // A volume circuit has no energy to total.
    const Bytes totals = Ask(meter, 1, 1);
    EXPECT_EQ(FloatAt(totals, 2), 0.0f);
    EXPECT_EQ(FloatAt(totals, 6), 0.0f);
}

TEST_F(SimMeasurements, TotalsGrowWithTimeAndMatchPower) {
    options.data.circuit_types = 0x0005;
    options.data.units[0][0] = 2;  // energy in GJ
    options.data.units[0][8] = 0;  // power in kW
    MeterResponder meter = Make();
    const Bytes before = Ask(meter, 46, 1);
    const Bytes totals_before = Ask(meter, 1, 1);
    now += hours(1);
    const Bytes after = Ask(meter, 46, 1);
    const Bytes totals_after = Ask(meter, 1, 1);

    // Energy over an hour is about the mean power times an hour (kW·h = 0.0036 GJ).
    const double power_kw = (FloatAt(before, 84) + FloatAt(after, 84)) / 2;
    const double grown = FloatAt(after, 2) - FloatAt(before, 2);
    EXPECT_NEAR(grown, power_kw * 0.0036, 0.05 * power_kw * 0.0036);
    EXPECT_GT(FloatAt(after, 6), FloatAt(before, 6));    // Q2
    EXPECT_GT(FloatAt(after, 10), FloatAt(before, 10));  // V1
    EXPECT_GT(FloatAt(after, 18), FloatAt(before, 18));  // M1
    // The totals read agrees with the current values.
    EXPECT_FLOAT_EQ(FloatAt(totals_after, 2), FloatAt(after, 2));
    EXPECT_FLOAT_EQ(FloatAt(totals_after, 6), FloatAt(after, 6));
    EXPECT_GT(FloatAt(totals_after, 2), FloatAt(totals_before, 2));
}

TEST_F(SimMeasurements, TotalsAtTheStartOfDayMonthYear) {
    options.data.circuit_types = 0x0005;
    options.data.units[0][0] = 2;
    MeterResponder meter = Make();  // the clock stands at 2024-03-10 12:00:00
    const double now_q1 = FloatAt(Ask(meter, 1, 1), 2);
    const double day_q1 = FloatAt(Ask(meter, 42, 1), 2);
    const double month_q1 = FloatAt(Ask(meter, 43, 1), 2);
    const double year_q1 = FloatAt(Ask(meter, 44, 1), 2);
    EXPECT_LT(day_q1, now_q1);
    EXPECT_LT(month_q1, day_q1);
    EXPECT_LT(year_q1, month_q1);
    // Half a day, nine and a half days, 69.5 days back at the same mean rate.
    EXPECT_NEAR((now_q1 - month_q1) / (now_q1 - day_q1), 19.0, 0.1);
    EXPECT_NEAR((now_q1 - year_q1) / (now_q1 - day_q1), 139.0, 0.5);

    // After midnight the day's start value is what the total was at midnight.
    now += hours(12);
    const Bytes midnight = Ask(meter, 1, 1);
    now += hours(3);
    EXPECT_FLOAT_EQ(FloatAt(Ask(meter, 42, 1), 2), FloatAt(midnight, 2));
    EXPECT_FLOAT_EQ(FloatAt(Ask(meter, 43, 1), 2), month_q1);
}

TEST_F(SimMeasurements, EnergyFollowsTheUnitCode) {
    options.data.circuit_types = 0x0005;
    options.data.units[0][0] = 2;  // GJ
    MeterResponder in_gj = Make();
    options.data.units[0][0] = 5;  // Gcal
    MeterResponder in_gcal = Make();
    options.data.units[0][0] = 1;  // MJ
    MeterResponder in_mj = Make();
    const double gj = FloatAt(Ask(in_gj, 1, 1), 2);
    EXPECT_NEAR(FloatAt(Ask(in_gcal, 1, 1), 2), gj / 4.1868, 0.01);
    EXPECT_NEAR(FloatAt(Ask(in_mj, 1, 1), 2), gj * 1000, 10);
}

}  // namespace
}  // namespace vl3sim
