#pragma once
// Reading the current values of one circuit into its frame of the current-values window:
// circuit types, units of the present circuits, unit-bearing captions, then the values
// decoded by the circuit's type.

#include <array>
#include <string>

#include "core/measurements/circuit_reader.h"

namespace orteva {

class MeterSession;
class ConfigurationReader;

class CurrentValuesReader : public CircuitReader {
  public:
    CurrentValuesReader(MeterSession& session, ConfigurationReader& configuration);

    void ReadAndShow() override;
    void ReadCurrentValues(int circuit);
    // Captions of the selected circuit's frame with that circuit's unit texts.
    void BuildRowCaptions();

    std::array<std::string, 21> CurrentValueTexts;  // rows 3 to 23

  private:
    void DecodeCurrentValues(int n);
    void DecodeVolumeCircuitValues(int type);
    void DecodeOneFlowCircuitValues(int type);
    void DecodeOpenCircuitValues(int type);
    void ShowCurrentValueTexts(int type);
    // Formats a float of the payload with the decimals of a quantity of the circuit.
    std::string Measured(int offset, int quantity) const;
    std::string& TextOfRow(int row) { return CurrentValueTexts.at(row - 3); }

    MeterSession& session_;
    ConfigurationReader& configuration_;
};

}  // namespace orteva
