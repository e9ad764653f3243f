/*
 * Reads one circuit's current values into that circuit's frame. ReadAndShow runs circuit types,
 * the circuit list, units, captions, then the data request, and skips the later steps once an
 * exchange has failed. The answer arrives through DecodeCurrentValues, registered in the
 * constructor. It uses session_.RequestedCircuit to pick the frame and the circuit's type to pick
 * one of three payload layouts. The volume layout writes straight into the frame; the other two
 * fill CurrentValueTexts first, and ShowCurrentValueTexts copies them across in groups.
 */
#include "core/measurements/current_values_reader.h"

#include "core/measurements/circuit_frames.h"
#include "core/measurements/reference_tables.h"
#include "core/measurements/value_format.h"
#include "core/protocol/byte_packet.h"
#include "core/protocol/configuration_reader.h"
#include "core/protocol/meter_session.h"

namespace orteva {
namespace {

// Payload sizes of the three layouts.
constexpr int kVolumeLayout = 28;
// RequirePayload checks each size before any offset is read, and every Field offset must stay
// inside it.
constexpr int kOneFlowLayout = 60;
constexpr int kOpenLayout = 92;

// One value of the answer: its byte offset in the payload, its frame row, and how to format it.
struct Field {
    int offset;
    int row;
    int quantity;  // QuantityKind, or -1 for the operating times
};

// Rows whose caption carries a unit, with the caption's beginning and the unit's quantity.
struct UnitCaption {
    int row;
    const char* prefix;
    QuantityKind quantity;
};

// BuildRowCaptions replaces each listed row's caption with the prefix plus the circuit's unit
// text. Rows 19, 20 and 23 keep the captions they were built with.
const UnitCaption kUnitCaptions[] = {
    {3, "Накопленная тепловая энергия в подающем трубопроводе, ", Energy},
    {4, "Накопленная тепловая энергия в обратном трубопроводе, ", Energy},
    {5, "Накопленный объем теплоносителя в подающем трубопроводе, ", Volume},
    {6, "Накопленный объем теплоносителя в обратном трубопроводе, ", Volume},
    {7, "Масса теплоносителя в подающем трубопроводе, ", Mass},
    {8, "Масса теплоносителя в обратном трубопроводе, ", Mass},
    {9, "Температура в подающем трубопроводе t1, ", Temperature},
    {10, "Температура в обратном трубопроводе t2, ", Temperature},
    {11, "Температура холодной воды t3, ", Temperature},
    {12, "Давление в подающем трубопроводе p1, ", Pressure},
    {13, "Давление в обратном трубопроводе p2, ", Pressure},
    {14, "Давление холодной воды p3, ", Pressure},
    {15, "Общее время нарабодки прибора, ", Time},
    {16, "Время работы прибора с ошибкой, ", Time},
    {17, "Объемный расход на подающем трубопроводе Gv1, ", Flow},
    {18, "Объемный расход на обратном трубопроводе Gv2, ", Flow},
    {21, "Мощность на подающем трубопроводе P1, ", Power},
    {22, "Мощность на обратном трубопроводе P2, ", Power},
};

// Operating times are read as unsigned 32-bit integers, not as floats.
constexpr int kTimeField = -1;
constexpr int kFaultRow = 23;

}  // namespace

CurrentValuesReader::CurrentValuesReader(MeterSession& session, ConfigurationReader& configuration)
    : CircuitReader({MakeCurrentValuesFrame(1), MakeCurrentValuesFrame(2),
                     MakeCurrentValuesFrame(3), MakeCurrentValuesFrame(4)}),
      session_(session),
      configuration_(configuration) {
    // n is passed on to RequirePayload along with the layout size.
    session_.RegisterDecoder(fcReadData, 46, -1, [this](int n) { DecodeCurrentValues(n); });
}

void CurrentValuesReader::ReadAndShow() {
    progress.Show(0, progress.Maximum(), 0);
    session_.ExchangeFailed = false;
    configuration_.RequestCircuitTypes();
    // BuildRowCaptions takes its texts from session_.UnitNames, so it follows the units read. It
    // runs even when that read failed.
    if (!session_.ExchangeFailed) {
        ShowPresentCircuits(session_.CircuitTypes);
        configuration_.ReadCircuitUnits();
        BuildRowCaptions();
        if (!session_.ExchangeFailed) ReadCurrentValues(SelectedCircuit);
    }
    progress.Hide();
}

void CurrentValuesReader::ReadCurrentValues(int circuit) {
    session_.ExchangeFailed = false;
    // Every text starts as "-", so rows a layout does not carry still show a dash once copied.
    CurrentValueTexts.fill("-");
    ClearValueColumn(Frame(circuit));
    progress.Step();
    // The decoder learns which circuit was asked for only from this field, so it must be set
    // before the exchange.
    session_.RequestedCircuit = circuit;
    session_.ExchangeRead(fcReadData, 46, 0, 0, static_cast<std::uint8_t>(circuit));
}

void CurrentValuesReader::BuildRowCaptions() {
    KeyValueTable& frame = Frame(SelectedCircuit);
    const UnitTexts& units = session_.UnitNames[SelectedCircuit - 1];
    for (const UnitCaption& c : kUnitCaptions) frame.SetKey(c.row, c.prefix + units[c.quantity]);
}

void CurrentValuesReader::DecodeCurrentValues(int n) {
    const int circuit = session_.RequestedCircuit;
    if (circuit < 1 || circuit > 4) return;  // an answer nobody asked for
    // Type 1 selects the volume layout, 5 the open layout, and 2 to 4 the one-flow layout; e.g.
    // type 3 needs 60 bytes.
    const int type = CircuitTypeOf(session_.Payload(), circuit);
    const int size = type == 1 ? kVolumeLayout : type == 5 ? kOpenLayout : kOneFlowLayout;
    if (type < 1 || type > 5) return;  // no layout: the frame keeps its empty values
    if (!session_.RequirePayload(n, size)) return;
    if (type == 1) {
        progress.SetMaximum(6);
        DecodeVolumeCircuitValues(type);
    } else {
        progress.SetMaximum(11);
        if (type == 5)
            DecodeOpenCircuitValues(type);
        else
            DecodeOneFlowCircuitValues(type);
    }
}

std::string CurrentValuesReader::Measured(int offset, int quantity) const {
    const std::uint8_t* p = session_.Payload() + offset;
    if (quantity == kTimeField) return std::to_string(U32At(p));
    // The decimals for quantity q sit at 2q + 1 of the circuit's units block.
    const int decimals = session_.CircuitUnits[session_.RequestedCircuit - 1][2 * quantity + 1];
    return FormatMeasured(decimals, FloatAt(p));
}

void CurrentValuesReader::DecodeVolumeCircuitValues(int type) {
    KeyValueTable& frame = Frame(session_.RequestedCircuit);
    const Field fields[] = {
        {2, 5, Volume}, {6, 15, kTimeField}, {10, 16, kTimeField}, {24, 17, Flow}};
    for (const Field& f : fields) {
        frame.SetValue(f.row, Measured(f.offset, f.quantity));
        progress.Step();
    }
    frame.SetValue(kFaultRow, FormatFaultCodes(U16At(session_.Payload() + 20)));
    progress.Step();
    frame.SetValue(2, TableText(CircuitTypeNames, type));
    progress.Step();
}

void CurrentValuesReader::DecodeOneFlowCircuitValues(int type) {
    progress.Step();
    const Field fields[] = {{2, 3, Energy},       {6, 5, Volume},        {10, 7, Mass},
                            {14, 9, Temperature}, {18, 10, Temperature}, {22, 12, Pressure},
                            {26, 13, Pressure},   {30, 15, kTimeField},  {34, 16, kTimeField},
                            {48, 17, Flow},       {52, 19, Flow},        {56, 21, Power}};
    // Rows absent from the table, such as 4 and 6, keep their "-".
    for (const Field& f : fields) TextOfRow(f.row) = Measured(f.offset, f.quantity);
    TextOfRow(kFaultRow) = FormatFaultCodes(U16At(session_.Payload() + 44));
    ShowCurrentValueTexts(type);
}

void CurrentValuesReader::DecodeOpenCircuitValues(int type) {
    progress.Step();
    const Field fields[] = {
        {2, 3, Energy},        {6, 4, Energy},       {10, 5, Volume},      {14, 6, Volume},
        {18, 7, Mass},         {22, 8, Mass},        {26, 9, Temperature}, {30, 10, Temperature},
        {34, 11, Temperature}, {38, 12, Pressure},   {42, 13, Pressure},   {46, 14, Pressure},
        {50, 15, kTimeField},  {54, 16, kTimeField}, {68, 17, Flow},       {72, 18, Flow},
        {76, 19, Flow},        {80, 20, Flow},       {84, 21, Power},      {88, 22, Power}};
    // All rows 3 to 22 are filled, and the fault word sits at offset 64.
    for (const Field& f : fields) TextOfRow(f.row) = Measured(f.offset, f.quantity);
    TextOfRow(kFaultRow) = FormatFaultCodes(U16At(session_.Payload() + 64));
    ShowCurrentValueTexts(type);
}

void CurrentValuesReader::ShowCurrentValueTexts(int type) {
    KeyValueTable& frame = Frame(session_.RequestedCircuit);
    progress.Step();
    // Rows are written in groups; the window repaints after each group.
    const int groupEnds[] = {4, 6, 8, 11, 14, 16, 18, 20, 22, 23};
    // row is not reset between groups, so the ends must rise and the last must be 23. TextOfRow
    // uses at, and row 24 would be past the 21 texts.
    int row = 3;
    for (int end : groupEnds) {
        for (; row <= end; ++row) frame.SetValue(row, TextOfRow(row));
        progress.Step();
    }
    frame.SetValue(2, TableText(CircuitTypeNames, type));
    progress.Step();
}

}  // namespace orteva
