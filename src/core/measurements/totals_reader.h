#pragma once
// Reading the accumulated heat energies of one circuit (now, and at the start of the day,
// month and year) into its frame of the accumulated-totals window.

#include <cstdint>

#include "core/measurements/circuit_reader.h"

namespace orteva {

class MeterSession;
class ConfigurationReader;
struct ProgramSettings;

class TotalsReader : public CircuitReader {
  public:
    TotalsReader(MeterSession& session, ConfigurationReader& configuration,
                 const ProgramSettings& settings);

    void ReadAndShow() override;
    void ReadAccumulatedTotals(int circuit);

  private:
    void DecodeTotals(int rowOfA, int rowOfB);

    MeterSession& session_;
    ConfigurationReader& configuration_;
    const ProgramSettings& settings_;
};

}  // namespace orteva
