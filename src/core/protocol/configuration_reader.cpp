/*
 * Reads the meter's configuration parameter by parameter into the 34-row list and keeps circuit
 * types and units in the shared session. The constructor registers one decoder per parameter.
 * ReadConfiguration sends the requests in a fixed order, and each answer is decoded inside its
 * exchange; a failed exchange, or a refused device ID, stops the rest. Parameter 41 sets the
 * session's count of present circuits, which ReadCircuitUnits needs before it asks for units.
 * ShowCircuitUnits then shows the units of the circuit asked last.
 */
#include "core/protocol/configuration_reader.h"

#include <cstdio>

#include "core/measurements/reference_tables.h"
#include "core/measurements/value_format.h"
#include "core/protocol/byte_packet.h"
#include "core/protocol/meter_session.h"
#include "core/text/cp1251.h"
#include "core/ui/user_interface.h"

namespace orteva {
namespace {

// Indexed by ConfigRow, so the order must match the enum.
const std::vector<std::string> kConfigKeys = {
    "ID устройства",
    "тип теплосчетчика",
    "заводской номер",
    "ID пользователя",
    "дата выпуска",
    "версия ПО",
    "сетевой адрес",
    "дата и время",
    "тип контура 1",
    "тип контура 2",
    "тип контура 3",
    "тип контура 4",
    "тип интерфейса",
    "скорость обмена",
    "вид паритета",
    "число стоп бит",
    "пароль",
    "энергия: единица измерения",
    "энергия: формат числа",
    "объем: единица измерения",
    "объем: формат числа",
    "масса: единица измерения",
    "масса: формат числа",
    "температура: единица измерения",
    "температура: формат числа",
    "расход: единица измерения",
    "расход: формат числа",
    "мощность: единица измерения",
    "мощность: формат числа",
    "время: единица измерения",
    "время: формат числа",
    "давление: единица измерения",
    "давление: формат числа",
    "переход на летнее время",
};

// Gauge range; the sequence steps once per configuration parameter and once per circuit asked for
// units.
constexpr int kGaugeMaximum = 16;

// Meter text without its zero bytes, wherever they stand.
std::string TextWithoutZeros(const std::uint8_t* p, int size) {
    // Zeros are dropped before conversion, so text split by zeros closes up: bytes 'A', 0, 'B'
    // give "AB".
    std::string bytes;
    for (int i = 0; i < size; ++i)
        if (p[i] != 0) bytes += static_cast<char>(p[i]);
    return Cp1251ToUtf8(bytes);
}

// Meter text of fixed width: zero padding at the end is dropped, a zero byte inside shows
// as a blank so that the characters keep their places.
std::string FixedWidthText(const std::uint8_t* p, int size) {
    while (size > 0 && p[size - 1] == 0) --size;
    // After the trailing zeros are trimmed: bytes 'A', 0, 'B', 0, 0 give "A B".
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += p[i] == 0 ? ' ' : static_cast<char>(p[i]);
    return Cp1251ToUtf8(bytes);
}

}  // namespace

std::string FormatMeterDateTime(const std::uint8_t* p) {
    char text[64];
    // The year byte is added to 2000, so 0..255 covers 2000..2255; the 64-byte buffer holds any
    // byte values.
    std::snprintf(text, sizeof text, "%.2d-%.2d-%.4d  %.2d:%.2d:%.2d", p[3], p[4], p[5] + 2000,
                  p[2], p[1], p[0]);
    return text;
}

// Example: decimals 2 gives "0.00" in the C locale; decimals 0 gives "0".
std::string FormatNumberPattern(int decimals) { return FormatMeasured(decimals, 0.0f); }

ConfigurationReader::ConfigurationReader(MeterSession& session)
    : rows(kConfigKeys), session_(session) {
    // p is taken once and reads whatever answer is current, because AnswerBuffer is an array
    // inside the session and never moves; the session and this reader must outlive these lambdas.
    const auto set = [this](int row, std::string value) { rows.SetValue(row, value); };
    const auto* p = session_.Payload();
    // The third argument is the payload length that the session checks before calling; parameter
    // 17, for example, needs 32 bytes.
    session_.RegisterDecoder(fcReadConfig, 0, 2, [this](int) { DecodeDeviceId(); });
    session_.RegisterDecoder(fcReadConfig, 17, 32,
                             [=](int) { set(kRowMeterType, TextWithoutZeros(p, 32)); });
    session_.RegisterDecoder(fcReadConfig, 18, 8,
                             [=](int) { set(kRowSerialNumber, FixedWidthText(p, 8)); });
    session_.RegisterDecoder(fcReadConfig, 22, 8,
                             [=](int) { set(kRowUserId, TextWithoutZeros(p, 8)); });
    session_.RegisterDecoder(fcReadConfig, 19, 6,
                             [=](int) { set(kRowManufactureDate, FormatMeterDateTime(p)); });
    session_.RegisterDecoder(fcReadConfig, 20, 4,
                             [=](int) { set(kRowSoftwareVersion, FixedWidthText(p, 4)); });
    session_.RegisterDecoder(fcReadConfig, 21, 1,
                             [=](int) { set(kRowNetworkAddress, std::to_string(p[0])); });
    session_.RegisterDecoder(fcReadConfig, 32, 6,
                             [=](int) { set(kRowDateTime, FormatMeterDateTime(p)); });
    session_.RegisterDecoder(fcReadConfig, 41, 2, [this](int) { DecodeCircuitTypes(); });
    session_.RegisterDecoder(fcReadConfig, 23, 6, [this](int) { DecodeInterface(); });
    session_.RegisterDecoder(fcReadConfig, 27, 1,
                             [=](int) { set(kRowDaylightSaving, TableText(OnOffNames, p[0])); });
    // Circuit units come with the data function and fill the 16-byte units block.
    session_.RegisterDecoder(fcReadData, 34, 16, [this](int) { DecodeCircuitUnits(); });
}

void ConfigurationReader::ReadAndShow() {
    progress.Show(0, kGaugeMaximum, 0);
    ReadConfiguration();
    // Units are shown only when the whole sequence succeeded.
    if (!session_.ExchangeFailed) ShowCircuitUnits();
    progress.SetPosition(0);
    progress.Hide();
}

void ConfigurationReader::ReadConfiguration() {
    session_.ExchangeFailed = false;
    ClearConfigRows();
    // Identity first, then the circuit types and the interface; each stops the rest on failure.
    const std::uint8_t order[] = {0, 17, 18, 22, 19, 20, 21, 32, 41, 23};
    for (std::uint8_t parameter : order) {
        if (session_.ExchangeFailed) return;
        RequestConfig(parameter);
        AdvanceProgress();
    }
    if (!session_.ExchangeFailed) ReadCircuitUnits();
    if (!session_.ExchangeFailed) {
        // The daylight-saving switch is read with six zero bytes after the parameter.
        session_.Exchange(
            PrependPacket(MakeHeader(session_.NetworkAddress, fcReadConfig, 27), Bytes(6, 0)));
    }
}

void ConfigurationReader::ClearConfigRows() {
    for (int row = 0; row < kConfigRowCount; ++row) rows.SetValue(row, "");
}

void ConfigurationReader::RequestConfig(std::uint8_t parameter) {
    session_.ExchangeRead(fcReadConfig, parameter);
}

void ConfigurationReader::RequestDeviceId() { RequestConfig(0); }

// Also lets other readers refresh the circuit types and present count on their own.
void ConfigurationReader::RequestCircuitTypes() { RequestConfig(41); }

void ConfigurationReader::ReadCircuitUnits() {
    // Every present circuit's request is sent even after one failed; each failure has shown
    // its own message. Circuits 1..count are asked, whichever ones are present.
    for (int i = 0; i < session_.PresentCircuitCount; ++i) {
        // Left at the last circuit asked, which ShowCircuitUnits uses. Example: with circuits 1
        // and 3 present the count is 2, so circuits 1 and 2 are asked and circuit 2's units are
        // shown.
        session_.RequestedCircuit = i + 1;
        session_.ExchangeRead(fcReadData, 34, 0, 0, static_cast<std::uint8_t>(i + 1));
        AdvanceProgress();
    }
}

void ConfigurationReader::ShowCircuitUnits() {
    const int circuit = session_.RequestedCircuit;
    // With no circuit present no units were read in this sequence: the rows stay empty.
    if (session_.PresentCircuitCount == 0 || circuit < 1 || circuit > 4) return;
    const UnitTexts& units = session_.UnitNames[circuit - 1];
    const CircuitUnitsBlock& block = session_.CircuitUnits[circuit - 1];
    // Rows in the order energy, volume, mass, temperature, flow, power, time, pressure.
    const QuantityKind shown[] = {Energy, Volume, Mass, Temperature, Flow, Power, Time, Pressure};
    int row = kRowFirstUnit;
    for (QuantityKind q : shown) {
        rows.SetValue(row++, units[q]);
        // Quantity q has its unit code at byte 2q and its decimals at byte 2q+1; Temperature (5)
        // reads byte 11.
        rows.SetValue(row++, FormatNumberPattern(block[2 * q + 1]));
    }
}

void ConfigurationReader::AdvanceProgress() { progress.Step(); }

void ConfigurationReader::DecodeDeviceId() {
    const auto* p = session_.Payload();
    // Little-endian: bytes 1 and 2 give 513.
    session_.DeviceId = static_cast<std::uint16_t>(p[0] + 256 * p[1]);
    // Each byte is shown signed after a "0": bytes 1 and 2 give "0102".
    rows.SetValue(kRowDeviceId, "0" + std::to_string(static_cast<std::int8_t>(p[0])) + "0" +
                                    std::to_string(static_cast<std::int8_t>(p[1])));
    const int id = session_.DeviceId;
    // Only IDs 513..515 pass without a question.
    if (id == 513 || id == 514 || id == 515) return;
    const bool goOn = session_.Ui().AskOkCancel(
        "Несоответствие ID",
        "Данная программа предназначена для работы с теплосчетчиком ВЛ-3! Возможна "
        "неправильная интерпритация данных.Продолжить!?",
        MessageIcon::Information);
    // Cancel shows no further message but sets the flag, so ReadConfiguration stops before the
    // next parameter.
    if (!goOn) session_.ExchangeFailed = true;
}

void ConfigurationReader::DecodeCircuitTypes() {
    const auto* p = session_.Payload();
    // Recounted from zero on each answer; a type of 0 is an absent circuit.
    session_.PresentCircuitCount = 0;
    for (int k = 1; k <= 4; ++k) {
        const int type = CircuitTypeOf(p, k);
        session_.CircuitTypes[k - 1] = type;
        if (type != 0) ++session_.PresentCircuitCount;
        rows.SetValue(kRowCircuitType1 + k - 1, TableText(CircuitTypeNames, type));
    }
}

void ConfigurationReader::DecodeInterface() {
    const auto* p = session_.Payload();
    rows.SetValue(kRowInterfaceType, TableText(InterfaceTypeNames, p[2]));
    // Little-endian in bytes 0..1: 0x80, 0x25 give 9600; byte 3 is not shown.
    rows.SetValue(kRowBaudRate, std::to_string(p[0] + 256 * p[1]));
    rows.SetValue(kRowParity, TableText(ParityNames, p[4]));
    rows.SetValue(kRowStopBits, std::to_string(p[5]));
}

void ConfigurationReader::DecodeCircuitUnits() {
    const int circuit = session_.RequestedCircuit;
    if (circuit < 1 || circuit > 4) return;  // an answer nobody asked for
    CircuitUnitsBlock& block = session_.CircuitUnits[circuit - 1];
    // Registration guarantees at least 16 payload bytes for this copy.
    std::copy(session_.Payload(), session_.Payload() + block.size(), block.begin());
    // The unit texts are worked out once here, so showing them needs only the stored texts.
    session_.UnitNames[circuit - 1] = UnitTextsOf(block);
}

}  // namespace orteva
