#pragma once
// A deterministic, physically plausible heat circuit: temperatures, pressures and flows
// that vary slowly around typical values, powers that follow from them
// (P = G·ρ·c·ΔT), and totals that grow by integrating flows and powers over time.
// Values are in fixed base units: GJ, m3, t, °C, MPa, s, m3/h, t/h, kW.

#include <cstdint>
#include <map>

namespace vl3sim {

struct CircuitReadings {
    double q1 = 0, q2 = 0;            // accumulated heat energy, supply and return, GJ
    double v1 = 0, v2 = 0;            // accumulated volume, m3
    double m1 = 0, m2 = 0;            // accumulated mass, t
    double t1 = 0, t2 = 0, t3 = 0;    // supply, return, cold water temperature, °C
    double p1 = 0, p2 = 0, p3 = 0;    // pressures, MPa
    double gv1 = 0, gv2 = 0;          // volume flows, m3/h
    double gm1 = 0, gm2 = 0;          // mass flows, t/h
    double power1 = 0, power2 = 0;    // heat powers, kW
    std::uint64_t total_seconds = 0;  // operating time of the meter
    std::uint64_t error_seconds = 0;  // operating time with a fault
};

class HeatModel {
  public:
    // `circuit` 1..4 shifts the values a little so that circuits differ; `type` is the
    // circuit type code (1 volume only, 2..4 one flow transducer, 5 open system).
    HeatModel(int circuit, int type, std::uint16_t fault_word);

    // Readings `seconds` after the model started. Negative times (the past, for the
    // values at the start of a day, month or year) extrapolate the totals backwards at
    // the circuit's mean rates.
    CircuitReadings At(double seconds);

  private:
    struct Totals {
        double q1 = 0, q2 = 0, v1 = 0, v2 = 0, m1 = 0, m2 = 0;
    };

    CircuitReadings Instant(double seconds, bool mean_only) const;
    Totals TotalsAt(double seconds);
    Totals Integrate(Totals from, std::int64_t from_step, std::int64_t to_step) const;
    void AddRates(Totals& totals, const CircuitReadings& r, double seconds) const;

    int circuit_;
    int type_;
    std::uint16_t fault_word_;
    Totals start_;
    // Totals at whole integration steps: the latest one reached, and any earlier ones
    // asked for (starts of a day, month or year), so that neither is integrated twice.
    std::int64_t latest_step_ = 0;
    Totals latest_;
    std::map<std::int64_t, Totals> remembered_;
};

}  // namespace vl3sim
