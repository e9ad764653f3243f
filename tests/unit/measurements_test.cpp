/*
 * Tests how measurements are turned into text. FormatMeasured and FormatFaultCodes format single
 * values. The circuit frames' export lines and file names are checked next. The Decoders fixture
 * dispatches hand-built read-data answers with no link and checks which table rows each
 * circuit-type layout fills. MeasurementReads runs whole read sequences against a TCP simulator,
 * including exceptions injected at chosen request numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstring>

#include "core/measurements/circuit_frames.h"
#include "core/measurements/value_format.h"
#include "core/meter_program.h"
#include "core/protocol/crc16.h"
#include "recording_ui.h"
#include "sim/tcp_simulator.h"

namespace orteva {
namespace {

// Stores the float's bits low byte first. For example, 1.0f, whose bits are 0x3F800000, becomes 00
// 00 80 3F at offset to offset+3.
void PutFloat(Bytes& p, int offset, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    for (int i = 0; i < 4; ++i) p[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The first argument is the number of decimals, so 1234.5678 rounds to 1234.568 or, with none, to
// 1235. NaN and infinity both show as "-".
TEST(FormatMeasured, DecimalsAndSpecialValues) {
    EXPECT_EQ(FormatMeasured(3, 1234.5678f), "1234.568");
    EXPECT_EQ(FormatMeasured(0, 1234.5678f), "1235");
    EXPECT_EQ(FormatMeasured(2, -0.5f), "-0.50");
    EXPECT_EQ(FormatMeasured(3, std::numeric_limits<float>::quiet_NaN()), "-");
    EXPECT_EQ(FormatMeasured(3, std::numeric_limits<float>::infinity()), "-");
}

// Saves the current numeric locale and switches to Russian, where the decimal separator is a
// comma. Afterwards it restores the saved locale so later tests format with a point again.
TEST(FormatMeasured, FollowsTheLocalesDecimalSeparator) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) << "scripts/setup.sh makes this locale";
    EXPECT_EQ(FormatMeasured(3, 1234.5678f), "1234,568");
    std::setlocale(LC_NUMERIC, before.c_str());
}

// Each set bit from 0 to 9 adds "F<bit>; ". 0x000A has bits 1 and 3 set. Bit 10 in 0x0401 is
// ignored, and 0xFC00 has only bits 10–15 set, so it shows "-" like zero.
TEST(FormatFaultCodes, BitsZeroToNine) {
    EXPECT_EQ(FormatFaultCodes(0), "-");
    EXPECT_EQ(FormatFaultCodes(0x000A), "F1; F3; ");
    EXPECT_EQ(FormatFaultCodes(0x0401), "F0; ");
    EXPECT_EQ(FormatFaultCodes(0xFC00), "-");
}

// A current-values export has 24 lines and a totals export 31. The first line is the header with
// the circuit number, and section titles have an empty value. Row 15's caption is pinned
// separately for circuits 2 and 1.
TEST(CircuitFrames, ExportCarriesEveryRowAndNameGetsOneExtension) {
    const auto current = ExportLines(MakeCurrentValuesFrame(2));
    ASSERT_EQ(current.size(), 24u);
    EXPECT_EQ(current[0], "Параметры контура 2;Значения");
    EXPECT_EQ(current[1], "Текущие значения;");
    EXPECT_EQ(current[15], "Общее время нарабодки прибора, ч;");
    EXPECT_EQ(ExportLines(MakeCurrentValuesFrame(1))[15], "Общее время наработки прибора, ч;");
    const auto totals = ExportLines(MakeTotalsFrame(1));
    ASSERT_EQ(totals.size(), 31u);
    EXPECT_EQ(totals[3], "Энергия Q1;-");
    EXPECT_EQ(totals[9], "Накопленные значения на начало суток;");
    EXPECT_EQ(totals[30], "Работа без ошибок;");

    // ".csv" is added unless the name already ends in it, in any letter case. "report.csv.txt"
    // therefore gains a second ".csv".
    EXPECT_EQ(ExportFileName("report"), "report.csv");
    EXPECT_EQ(ExportFileName("report.csv"), "report.csv");
    EXPECT_EQ(ExportFileName("REPORT.CSV"), "REPORT.CSV");
    EXPECT_EQ(ExportFileName("report.csv.txt"), "report.csv.txt.csv");
}

// Decodes answers without any exchange. Each Answer is dispatched directly, and the results are
// read from the frame of the session's RequestedCircuit.
class Decoders : public ::testing::Test {
  protected:
    // Builds a read-data answer (function 4) from meter 1 for the given parameter and payload,
    // then dispatches it like the Dispatch fixture does.
    void Answer(std::uint8_t parameter, const Bytes& payload) {
        Bytes bytes = {1, 4, parameter, 0};
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        bytes = WithChecksum(bytes);
        std::copy(bytes.begin(), bytes.end(), program.session.AnswerBuffer.begin());
        program.session.DispatchAnswer(static_cast<int>(bytes.size()));
    }
    // A current-values payload of a circuit whose type is `type`: every float 1234.5678,
    // times 2^32-1, fault word 0x000A, at the places of the type's layout.
    Bytes CurrentPayload(int circuit, int type, int size) {
        Bytes p(size, 0);
        // Circuits 1–2 keep their type in byte 0 and circuits 3–4 in byte 1. Odd circuits use the
        // low nibble and even ones the high nibble, so circuit 2 of type 3 puts 0x30 in byte 0.
        p[circuit <= 2 ? 0 : 1] = static_cast<std::uint8_t>(circuit % 2 ? type : type << 4);
        std::vector<int> floats;
        int times, fault;
        // Type 1 has two floats, type 5 has 18, and every other type uses the 10-float layout of
        // the final branch. Each layout has its own offsets for the time counters and the fault
        // word.
        if (type == 1) {
            floats = {2, 24};
            times = 6;
            fault = 20;
        } else if (type == 5) {
            for (int offset = 2; offset <= 46; offset += 4) floats.push_back(offset);
            for (int offset = 68; offset <= 88; offset += 4) floats.push_back(offset);
            times = 50;
            fault = 64;
        } else {
            for (int offset = 2; offset <= 26; offset += 4) floats.push_back(offset);
            floats.insert(floats.end(), {48, 52, 56});
            times = 30;
            fault = 44;
        }
        for (int offset : floats) PutFloat(p, offset, 1234.5678f);
        // Eight 0xFF bytes in the time counters show as 4294967295, which is 2^32−1.
        std::fill(p.begin() + times, p.begin() + times + 8, 0xFF);
        // Only the fault word's low byte is set: 0x0A, bits 1 and 3.
        p[fault] = 0x0A;
        return p;
    }
    // With a hang-up link, any exchange a test starts fails at once without opening a port.
    void SetUp() override { program.links.LinkType = ltHangUp; }  // no port is touched
    std::string Value(int row) const {
        return program.currentValues.Frame(program.session.RequestedCircuit).Value(row);
    }

    RecordingUi ui;
    MeterProgram program{ui};
};

struct LayoutCase {
    int type;
    int size;
    std::vector<int> numbers;  // rows with a formatted value
    std::vector<int> dashes;   // rows showing "-"
    std::vector<int> empty;    // rows left empty
};

class CurrentLayouts : public Decoders, public ::testing::WithParamInterface<LayoutCase> {};

// Units are set for circuit 2, whose block is index 1. ReadCurrentValues then fails for lack of a
// link but clears the frame. Resetting the flag and messages afterwards means the assertions judge
// only the dispatched answer for parameter 46.
TEST_P(CurrentLayouts, RowsGetNumbersDashesOrNothing) {
    const LayoutCase& c = GetParam();
    program.session.RequestedCircuit = 2;
    program.session.CircuitUnits[1] = {0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 0, 0, 3};
    program.currentValues.ReadCurrentValues(2);  // no link: fails, but clears the frame
    ui.messages.clear();
    program.session.ExchangeFailed = false;
    Answer(46, CurrentPayload(2, c.type, c.size));
    ASSERT_FALSE(program.session.ExchangeFailed) << ui.Captions();
    for (int row : c.numbers) {
        const std::string v = Value(row);
        EXPECT_TRUE(v == "1234.568" || v == "4294967295") << row << ": " << v;
    }
    for (int row : c.dashes) EXPECT_EQ(Value(row), "-") << row;
    for (int row : c.empty) EXPECT_EQ(Value(row), "") << row;
    EXPECT_EQ(Value(23), "F1; F3; ");
    EXPECT_EQ(Value(2), TableText(CircuitTypeNames, c.type));
    EXPECT_EQ(Value(15), "4294967295");
}

// Type 1 (28 bytes) fills only four rows and leaves the rest empty. Type 3 (60 bytes) mixes
// numbers and dashes, and type 5 (92 bytes) fills every row from 3 to 22.
INSTANTIATE_TEST_SUITE_P(
    ThreeLayouts, CurrentLayouts,
    ::testing::Values(
        LayoutCase{
            1, 28, {5, 15, 16, 17}, {}, {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21, 22}},
        LayoutCase{
            3, 60, {3, 5, 7, 9, 10, 12, 13, 15, 16, 17, 19, 21}, {4, 6, 8, 11, 14, 18, 20, 22}, {}},
        LayoutCase{5,
                   92,
                   {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
                   {},
                   {}}));

// The decimals are taken from circuit 1's units block, index 0. Entry 1 set to 0 turns row 3 into
// "1235", and entry 11 set to 1 turns row 9 into "1234.6".
TEST_F(Decoders, DecimalsComeFromTheCircuitsUnits) {
    program.session.RequestedCircuit = 1;
    program.session.CircuitUnits[0][1] = 0;   // energy without decimals
    program.session.CircuitUnits[0][11] = 1;  // temperatures with one
    Answer(46, CurrentPayload(1, 2, 60));
    EXPECT_EQ(program.currentValues.Frame(1).Value(3), "1235");
    EXPECT_EQ(program.currentValues.Frame(1).Value(9), "1234.6");
}

// A 92-byte type-5 payload is cut to 60 bytes. The answer fails, and the frame stays as the read
// cleared it, type row 2 included.
TEST_F(Decoders, ShortAnswerFailsAndLeavesTheFrameCleared) {
    program.session.RequestedCircuit = 1;
    program.currentValues.ReadCurrentValues(1);
    ui.messages.clear();
    program.session.ExchangeFailed = false;
    Bytes payload = CurrentPayload(1, 5, 92);
    payload.resize(60);
    Answer(46, payload);
    EXPECT_TRUE(program.session.ExchangeFailed);
    EXPECT_EQ(program.currentValues.Frame(1).Value(3), "");
    EXPECT_EQ(program.currentValues.Frame(1).Value(2), "");
}

// Type 0 matches no layout. The answer does not fail, but rows 1–23 stay empty.
TEST_F(Decoders, CircuitWithoutALayoutKeepsAnEmptyColumn) {
    program.session.RequestedCircuit = 2;
    program.currentValues.ReadCurrentValues(2);
    program.session.ExchangeFailed = false;
    Answer(46, CurrentPayload(2, 0, 92));
    EXPECT_FALSE(program.session.ExchangeFailed);
    for (int row = 1; row <= 23; ++row) EXPECT_EQ(program.currentValues.Frame(2).Value(row), "");
}

// A ten-byte totals payload: the type nibbles go in byte 0 and the two floats at offsets 2 and 6.
Bytes TotalsPayload(std::uint8_t typeByte0, float a, float b) {
    Bytes p(10, 0);
    p[0] = typeByte0;
    PutFloat(p, 2, a);
    PutFloat(p, 6, b);
    return p;
}

struct TotalsCase {
    int type;
    const char* a;
    const char* b;
};

class TotalsByType : public Decoders, public ::testing::WithParamInterface<TotalsCase> {};

// Parameters 1, 42, 43 and 44 each fill a pair of rows seven apart: 3/4, 10/11, 17/18 and 24/25.
// Type 5 shows both energies, types 2, 4 and 0 only the first, and type 1 neither. The decimals
// come from program.settings.
TEST_P(TotalsByType, EnergiesByCircuitType) {
    program.session.RequestedCircuit = 1;
    program.settings.decimals = 3;
    for (std::uint8_t parameter : {1, 42, 43, 44})
        Answer(parameter, TotalsPayload(static_cast<std::uint8_t>(GetParam().type), 12.5f, 7.25f));
    const KeyValueTable& frame = program.totals.Frame(1);
    for (int row : {3, 10, 17, 24}) EXPECT_EQ(frame.Value(row), GetParam().a) << row;
    for (int row : {4, 11, 18, 25}) EXPECT_EQ(frame.Value(row), GetParam().b) << row;
    EXPECT_EQ(frame.Value(2), TableText(CircuitTypeNames, GetParam().type));
}

INSTANTIATE_TEST_SUITE_P(Types, TotalsByType,
                         ::testing::Values(TotalsCase{5, "12.500", "7.250"},
                                           TotalsCase{2, "12.500", "-"},
                                           TotalsCase{4, "12.500", "-"}, TotalsCase{1, "-", "-"},
                                           TotalsCase{0, "12.500", "-"}));

// 12.75 with no decimals rounds to "13", even though circuit units are never set here.
TEST_F(Decoders, TotalsUseTheProgramsDecimals) {
    program.session.RequestedCircuit = 1;
    program.settings.decimals = 0;
    Answer(1, TotalsPayload(5, 12.75f, 0.0f));
    EXPECT_EQ(program.totals.Frame(1).Value(3), "13");
}

// Reads against the simulated meter over a real loopback socket.
class MeasurementReads : public ::testing::Test {
  protected:
    // An ASSERT failure here returns only from this helper, so the calling test keeps running with
    // no port set.
    void Connect(vl3sim::SimOptions options) {
        meter = std::make_unique<vl3sim::TcpSimulator>(options);
        ASSERT_TRUE(meter->Start());
        program.links.LinkType = ltEthernet;
        program.links.settings.sPortSrv = std::to_string(meter->Port());
    }
    RecordingUi ui;
    MeterProgram program{ui};
    std::unique_ptr<vl3sim::TcpSimulator> meter;
};

// The simulator's types put type 5 on circuit 1 and type 2 on circuit 3, so two circuits are
// present. Units are requested by count, for circuits 1 and 2, so circuit 3's block stays zero.
// The progress display is hidden again when the read ends.
TEST_F(MeasurementReads, UnitsAreAskedForCircuitsOneToTheCountOfPresentOnes) {
    vl3sim::SimOptions options;
    options.data.circuit_types = 0x0205;  // circuits 1 and 3 present
    Connect(options);
    program.currentValues.SelectedCircuit = 1;
    program.currentValues.ReadAndShow();
    ASSERT_FALSE(program.session.ExchangeFailed) << ui.Captions();
    EXPECT_EQ(program.session.PresentCircuitCount, 2);
    EXPECT_EQ(program.currentValues.CircuitShown, (std::array<bool, 4>{true, false, true, false}));
    // Circuits 1 and 2 were asked for; circuit 3's units stay as they were (all zero).
    EXPECT_EQ(program.session.CircuitUnits[1], options.data.units[1]);
    EXPECT_EQ(program.session.CircuitUnits[2], CircuitUnitsBlock{});
    // The captions carry the circuit's units; the values its decimals.
    EXPECT_EQ(program.currentValues.Frame(1).Key(3),
              "Накопленная тепловая энергия в подающем трубопроводе, Гкал");
    EXPECT_EQ(program.currentValues.Frame(1).Value(2), "открытая система");
    EXPECT_FALSE(program.currentValues.progress.Visible());
}

// Each exception entry gives a code and a request number. Code 7 on requests 2 and 3 fails both
// units requests, each with its own message. The values request is never sent, so the meter sees
// three requests.
TEST_F(MeasurementReads, FailedUnitsAreReportedPerCircuitAndStopTheValues) {
    vl3sim::SimOptions options;
    options.data.circuit_types = 0x0025;    // circuits 1 and 2
    options.exceptions = {{7, 2}, {7, 3}};  // both units requests: meter busy
    Connect(options);
    program.currentValues.ReadAndShow();
    EXPECT_TRUE(program.session.ExchangeFailed);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(meter->RequestCount(), 3);  // no values request
}

// Code 6 on the start-of-day request stops the totals read. The rows from the current totals (3,
// 4) and the type row are filled, while rows 10–25 stay empty.
TEST_F(MeasurementReads, FailedDayTotalsLeaveTheLaterRowsEmpty) {
    vl3sim::SimOptions options;
    options.exceptions = {{6, 3}};  // request 1: types, 2: now, 3: start of day
    Connect(options);
    program.totals.ReadAndShow();
    EXPECT_TRUE(program.session.ExchangeFailed);
    const KeyValueTable& frame = program.totals.Frame(1);
    EXPECT_NE(frame.Value(3), "");
    EXPECT_NE(frame.Value(4), "");
    EXPECT_EQ(frame.Value(2), "открытая система");
    for (int row = 10; row <= 25; ++row) EXPECT_EQ(frame.Value(row), "") << row;
}

}  // namespace
}  // namespace orteva
