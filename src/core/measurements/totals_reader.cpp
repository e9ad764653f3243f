/*
 * Reads the accumulated energies of one circuit at four moments and writes them into that
 * circuit's frame. The constructor registers one decoder per moment's parameter with the shared
 * session. ReadAccumulatedTotals then sends the four requests in turn, and the session runs
 * DecodeTotals inside each exchange before it returns. DecodeTotals finds its target frame through
 * session_.RequestedCircuit, which must be set before each request. ReadAndShow first refreshes
 * the circuit types through the configuration reader and shows the present circuits before reading
 * the selected one.
 */
#include "core/measurements/totals_reader.h"

#include "core/measurements/circuit_frames.h"
#include "core/measurements/reference_tables.h"
#include "core/measurements/value_format.h"
#include "core/protocol/byte_packet.h"
#include "core/protocol/configuration_reader.h"
#include "core/protocol/meter_session.h"
#include "core/settings/program_settings.h"

namespace orteva {
namespace {

// Circuit-type word at offset 0, then floats at offsets 2 and 6; the session rejects shorter
// answers before the decoder runs (an answer needs at least 16 bytes).
constexpr int kTotalsPayload = 10;  // circuit-type word, energy A, energy B

// Each reading: its parameter and the rows of energies A (Q1) and B (Q2).
struct Moment {
    std::uint8_t parameter;
    int rowOfA;
    int rowOfB;
};
// The rows of each moment's pair lie seven rows apart: 3/4, 10/11, 17/18, 24/25.
const Moment kMoments[] = {{1, 3, 4}, {42, 10, 11}, {43, 17, 18}, {44, 24, 25}};

}  // namespace

TotalsReader::TotalsReader(MeterSession& session, ConfigurationReader& configuration,
                           const ProgramSettings& settings)
    : CircuitReader(
          {MakeTotalsFrame(1), MakeTotalsFrame(2), MakeTotalsFrame(3), MakeTotalsFrame(4)}),
      session_(session),
      configuration_(configuration),
      settings_(settings) {
    // Each lambda copies its Moment, so the rows stay bound after the loop; it also keeps this
    // reader's address, so the reader must outlive the session's use of it.
    for (const Moment& m : kMoments)
        session_.RegisterDecoder(fcReadData, m.parameter, kTotalsPayload,
                                 [this, m](int) { DecodeTotals(m.rowOfA, m.rowOfB); });
}

void TotalsReader::ReadAndShow() {
    // Gauge range 0..4, one step per moment.
    progress.Show(0, 4, 0);
    // Cleared so that a failure left from an earlier exchange does not stop this reading.
    session_.ExchangeFailed = false;
    configuration_.RequestCircuitTypes();
    if (!session_.ExchangeFailed) {
        ShowPresentCircuits(session_.CircuitTypes);
        ReadAccumulatedTotals(SelectedCircuit);
    }
    progress.Hide();
}

void TotalsReader::ReadAccumulatedTotals(int circuit) {
    session_.ExchangeFailed = false;
    ClearValueColumn(Frame(circuit));
    for (const Moment& m : kMoments) {
        // Stops at the first failed moment; rows not yet read keep the value ClearValueColumn gave
        // them.
        if (session_.ExchangeFailed) return;
        // Set before every request so that the decoder knows which frame the answer belongs to.
        session_.RequestedCircuit = circuit;
        // The circuit number travels in argument c.
        session_.ExchangeRead(fcReadData, m.parameter, 0, 0, static_cast<std::uint8_t>(circuit));
        progress.Step();
    }
}

void TotalsReader::DecodeTotals(int rowOfA, int rowOfB) {
    const int circuit = session_.RequestedCircuit;
    if (circuit < 1 || circuit > 4) return;  // an answer nobody asked for
    const std::uint8_t* p = session_.Payload();
    // Only type 5 carries energy B, and type 1 carries no energy A. Example: type 5, decimals 3
    // and floats 12.5 and 0.25 give "12.500" and "0.250"; type 1 gives "-" for both.
    const int type = CircuitTypeOf(p, circuit);
    const int decimals = settings_.decimals;
    std::string a = FormatMeasured(decimals, FloatAt(p + 2));
    std::string b = type == 5 ? FormatMeasured(decimals, FloatAt(p + 6)) : "-";
    if (type == 1) a = "-";  // volume measurement only: no energy at all
    KeyValueTable& frame = Frame(circuit);
    frame.SetValue(rowOfA, a);
    frame.SetValue(rowOfB, b);
    // Row 2 is rewritten by every moment, with the type taken from that answer.
    frame.SetValue(2, TableText(CircuitTypeNames, type));
}

}  // namespace orteva
