/*
 * Feeds hand-built answer frames straight into the session's dispatcher, then checks the
 * configuration rows, session fields and questions the decoders leave behind. Each frame is
 * address 1, the function code, the parameter number and a zero byte, then the payload and the
 * checksum that WithChecksum appends. The fixture's RecordingUi stands in for message boxes and
 * questions; its answerOk flag decides how a question is answered. Function 3 carries most
 * parameters, and function 4 carries the per-circuit units.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/meter_program.h"
#include "core/protocol/crc16.h"
#include "recording_ui.h"

namespace orteva {
namespace {

class ConfigDecoders : public ::testing::Test {
  protected:
    // The length handed to DispatchAnswer is taken after WithChecksum, so it counts the checksum
    // bytes; the whole frame has to fit in AnswerBuffer because std::copy does not bound it.
    void Answer(std::uint8_t function, std::uint8_t parameter, const Bytes& payload) {
        Bytes bytes = {1, function, parameter, 0};
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        bytes = WithChecksum(bytes);
        std::copy(bytes.begin(), bytes.end(), program.session.AnswerBuffer.begin());
        program.session.DispatchAnswer(static_cast<int>(bytes.size()));
    }
    const std::string& Row(int row) { return program.configuration.rows.Value(row); }

    // ui is declared before program, so it is already constructed when program takes a reference
    // to it.
    RecordingUi ui;
    MeterProgram program{ui};
};

struct IdCase {
    std::uint8_t low, high;
    const char* shown;
    bool asks;
};

class DeviceId : public ConfigDecoders, public ::testing::WithParamInterface<IdCase> {};

// Each byte is shown as "0" followed by its signed decimal value: 0x10, 0x02 gives
// "0"+"16"+"0"+"2" = "01602", and 0xFF reads as -1, giving "0-100". The numeric DeviceId is low +
// 256 * high, e.g. 0x0302 = 770.
TEST_P(DeviceId, ShowsSignedBytesAndAsksForForeignMeters) {
    Answer(3, 0, {GetParam().low, GetParam().high});
    EXPECT_EQ(Row(kRowDeviceId), GetParam().shown);
    EXPECT_EQ(ui.questions.size(), GetParam().asks ? 1u : 0u);
    EXPECT_EQ(program.session.DeviceId, GetParam().low + 256 * GetParam().high);
}

// Only the first three identifiers (low byte 1 to 3 with high byte 2) pass without a question; the
// other two each raise one.
INSTANTIATE_TEST_SUITE_P(Identifiers, DeviceId,
                         ::testing::Values(IdCase{0x01, 0x02, "0102", false},
                                           IdCase{0x02, 0x02, "0202", false},
                                           IdCase{0x03, 0x02, "0302", false},
                                           IdCase{0x10, 0x02, "01602", true},
                                           IdCase{0xFF, 0x00, "0-100", true}));

// Refusing the question marks the exchange failed, yet the identifier row still shows what
// arrived.
TEST_F(ConfigDecoders, CancelledIdentifierQuestionStopsTheRead) {
    ui.answerOk = false;
    Answer(3, 0, {0x10, 0x02});
    EXPECT_TRUE(program.session.ExchangeFailed);
    EXPECT_EQ(Row(kRowDeviceId), "01602");
    EXPECT_EQ(ui.questions.at(0).caption, "Несоответствие ID");
}

TEST_F(ConfigDecoders, TextsDropOrKeepZeroBytes) {
    Bytes type(32, 0);
    type[0] = 'A';
    type[2] = 'B';  // a zero byte in the middle is skipped too
    Answer(3, 17, type);
    EXPECT_EQ(Row(kRowMeterType), "AB");

    Answer(3, 22, {'U', 0, 'S', 'R', 0, 0, 0, 0});
    EXPECT_EQ(Row(kRowUserId), "USR");

    // Fixed-width texts keep their characters' places; trailing padding goes.
    Answer(3, 18, {'1', '2', 0, '4', 0, 0, 0, 0});
    // Zero bytes here keep their places: the zero between '2' and '4' becomes a space and the
    // trailing zeros are dropped, unlike the meter type and user texts, which drop every zero
    // byte.
    EXPECT_EQ(Row(kRowSerialNumber), "12 4");

    // Windows-1251 letters arrive as UTF-8.
    Bytes cyrillic(32, 0);
    cyrillic[0] = 0xC2;  // В
    cyrillic[1] = 0xCB;  // Л
    Answer(3, 17, cyrillic);
    EXPECT_EQ(Row(kRowMeterType), "ВЛ");
}

// Bytes run seconds, minutes, hours, day, month, then the year past 2000: 0, 30, 14, 31, 12, 13
// gives "31-12-2013  14:30:00", and 5, 4, 3, 2, 1, 0 gives "02-01-2000  03:04:05".
TEST_F(ConfigDecoders, DateAndTime) {
    Answer(3, 32, {0x00, 0x1E, 0x0E, 0x1F, 0x0C, 0x0D});
    EXPECT_EQ(Row(kRowDateTime), "31-12-2013  14:30:00");
    Answer(3, 19, {5, 4, 3, 2, 1, 0});
    EXPECT_EQ(Row(kRowManufactureDate), "02-01-2000  03:04:05");
}

// Each byte holds two circuit types, low nibble first: 0x21, 0x05 decode to 1, 2, 5, 0. Circuits
// with code 0 are absent, so three are counted.
TEST_F(ConfigDecoders, CircuitTypesFillRowsAndCount) {
    Answer(3, 41, {0x21, 0x05});
    EXPECT_EQ(Row(kRowCircuitType1), "измерение объема");
    EXPECT_EQ(Row(kRowCircuitType1 + 1), "тупиковая ГВС");
    EXPECT_EQ(Row(kRowCircuitType1 + 2), "открытая система");
    EXPECT_EQ(Row(kRowCircuitType1 + 3), "контур отсутствует");
    EXPECT_EQ(program.session.PresentCircuitCount, 3);
    EXPECT_EQ(program.session.CircuitTypes, (std::array<int, 4>{1, 2, 5, 0}));

    // Codes without a name show as numbers.
    Answer(3, 41, {0x0F, 0x60});
    EXPECT_EQ(Row(kRowCircuitType1), "15");
    EXPECT_EQ(Row(kRowCircuitType1 + 3), "6");
}

// The first two bytes are the baud rate, low byte first (0x2580 = 9600). The third byte is the
// interface code and the fifth the parity; codes without a name, such as 7 and 9, show as numbers.
TEST_F(ConfigDecoders, InterfaceSettings) {
    Answer(3, 23, {0x80, 0x25, 0x02, 0x08, 0x02, 0x01});
    EXPECT_EQ(Row(kRowInterfaceType), "опт+RS-232");
    EXPECT_EQ(Row(kRowBaudRate), "9600");
    EXPECT_EQ(Row(kRowParity), "чет");
    EXPECT_EQ(Row(kRowStopBits), "1");

    Answer(3, 23, {0x60, 0x09, 0x07, 0x08, 0x09, 0x02});
    EXPECT_EQ(Row(kRowInterfaceType), "7");
    EXPECT_EQ(Row(kRowParity), "9");
}

// RequestedCircuit 3 sends the decoded names to UnitNames[2]. ShowCircuitUnits then writes 16
// rows, each unit followed by a zero with that quantity's decimals, and °C moves to fourth place
// ahead of the flow units.
TEST_F(ConfigDecoders, UnitsOfTheRequestedCircuitAreShown) {
    program.session.PresentCircuitCount = 3;
    program.session.RequestedCircuit = 3;
    Answer(4, 34, {5, 3, 0, 2, 0, 1, 0, 2, 1, 0, 0, 2, 2, 0, 1, 3});
    EXPECT_EQ(program.session.UnitNames[2],
              (UnitTexts{"Гкал", "m3", "т", "m3/ч", "Мкал/ч", "°C", "ч", "МПа"}));
    program.configuration.ShowCircuitUnits();
    const char* expected[] = {"Гкал", "0.000", "m3",     "0.00", "т", "0.0", "°C",  "0.00",
                              "m3/ч", "0.00",  "Мкал/ч", "0",    "ч", "0",   "МПа", "0.000"};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Row(kRowFirstUnit + i), expected[i]) << i;
}

TEST_F(ConfigDecoders, DaylightSwitch) {
    Answer(3, 27, {1});
    EXPECT_EQ(Row(kRowDaylightSaving), "включено");
}

}  // namespace
}  // namespace orteva
