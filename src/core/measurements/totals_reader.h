#pragma once
// Reading the accumulated heat energies of one circuit (now, and at the start of the day,
// month and year) into its frame of the accumulated-totals window.

#include <array>
#include <cstdint>
#include <functional>

#include "core/ui/view_models.h"

namespace orteva {

class MeterSession;
class ConfigurationReader;
struct ProgramSettings;

class TotalsReader {
public:
    TotalsReader(MeterSession& session, ConfigurationReader& configuration,
                 const ProgramSettings& settings);

    // The window's "Чтение" for SelectedCircuit.
    void ReadAndShow();
    void ReadAccumulatedTotals(int circuit);

    KeyValueTable& Frame(int circuit) { return frames_.at(circuit - 1); }
    const KeyValueTable& Frame(int circuit) const { return frames_.at(circuit - 1); }

    int SelectedCircuit = 1;
    std::array<bool, 4> CircuitShown{true, true, true, true};
    std::function<void()> onCircuitListChanged;
    GaugeModel progress;

private:
    void DecodeTotals(int rowOfA, int rowOfB);

    MeterSession& session_;
    ConfigurationReader& configuration_;
    const ProgramSettings& settings_;
    std::array<KeyValueTable, 4> frames_;
};

}  // namespace orteva
