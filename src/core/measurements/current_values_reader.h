#pragma once
// Reading the current values of one circuit into its frame of the current-values window:
// circuit types, units of the present circuits, unit-bearing captions, then the values
// decoded by the circuit's type.

#include <array>
#include <functional>
#include <string>

#include "core/ui/view_models.h"

namespace orteva {

class MeterSession;
class ConfigurationReader;

class CurrentValuesReader {
public:
    CurrentValuesReader(MeterSession& session, ConfigurationReader& configuration);

    // The window's "Чтение" for SelectedCircuit.
    void ReadAndShow();
    void ReadCurrentValues(int circuit);
    // Captions of the selected circuit's frame with that circuit's unit texts.
    void BuildRowCaptions();

    KeyValueTable& Frame(int circuit) { return frames_.at(circuit - 1); }
    const KeyValueTable& Frame(int circuit) const { return frames_.at(circuit - 1); }

    int SelectedCircuit = 1;
    // Whether circuit i's entry shows in the window's circuit list.
    std::array<bool, 4> CircuitShown{true, true, true, true};
    std::function<void()> onCircuitListChanged;
    GaugeModel progress;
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
    std::array<KeyValueTable, 4> frames_;
};

}  // namespace orteva
