/*
 * Simulates the readings of one heat-meter circuit as functions of time in seconds. Instant gives
 * temperatures, pressures, flows and powers as the type's mean values plus sine waves; the totals
 * start from per-circuit values and grow by integrating those rates in 10-second steps. TotalsAt
 * keeps the latest integrated step and a map of earlier ones, so moving forward only integrates
 * the new steps, and At merges instant values, totals and time counters.
 */
#include "sim/heat_model.h"

#include <algorithm>
#include <cmath>

namespace vl3sim {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHeatCapacity = 4.19;  // kJ/(kg·K), water
constexpr double kStepSeconds = 10;     // integration step of the totals
constexpr double kColdWater = 8.0;      // °C

// Water density in kg/m3 between 0 and 100 °C, within a few tenths of a percent.
double WaterDensity(double celsius) {
    // At 80 °C: 999.84 - 5.22 - 22.98, about 971.6 kg/m3.
    return 999.84 - 0.0653 * celsius - 0.00359 * celsius * celsius;
}

struct TypeProfile {
    double supply, ret;   // mean temperatures, °C
    double flow;          // mean supply volume flow, m3/h
    double return_share;  // return flow / supply flow (open system only)
    double p1, p2;        // MPa
};

TypeProfile ProfileOf(int type) {
    switch (type) {
        case 1:
            // Type 1 has equal supply and return temperatures and gets no heat power in Instant.
            return {kColdWater, kColdWater, 0.5, 0.0, 0.30, 0.0};
        case 2:  // dead-end hot water
            return {62, 45, 0.8, 0.0, 0.45, 0.40};
        case 3:
        case 4:  // closed system
            return {80, 60, 1.6, 0.0, 0.60, 0.42};
        default:  // 5, open system
            return {85, 55, 2.4, 0.96, 0.62, 0.38};
    }
}

double Wave(double seconds, double period, double phase) {
    return std::sin(2 * kPi * seconds / period + phase);
}

}  // namespace

HeatModel::HeatModel(int circuit, int type, std::uint16_t fault_word)
    : circuit_(circuit), type_(type), fault_word_(fault_word) {
    const bool open = type == 5;
    const bool energy = type >= 2;
    start_.v1 = 150000 + 20000.0 * circuit;
    start_.m1 = start_.v1 * 0.975;
    // Circuit 1 starts at 170000 m3 and 165750 t in the supply pipe; heat totals exist only from
    // type 2 on, and return-pipe totals only for type 5.
    start_.q1 = energy ? 25000 + 5000.0 * circuit : 0;
    start_.v2 = open ? start_.v1 * 0.96 : 0;
    start_.m2 = open ? start_.v2 * 0.985 : 0;
    start_.q2 = open ? start_.q1 * 0.62 : 0;
    latest_ = start_;
}

CircuitReadings HeatModel::Instant(double seconds, bool mean_only) const {
    const TypeProfile p = ProfileOf(type_);
    // A phase shift of 0.7 rad per circuit keeps circuits from moving in step; with mean_only the
    // waves vanish and only the means remain.
    const double phase = 0.7 * circuit_;
    const double s = mean_only ? 0 : 1;
    CircuitReadings r;
    r.t1 = p.supply + s * 2.0 * Wave(seconds, 600, phase);
    r.t2 = p.ret + s * 1.5 * Wave(seconds, 900, phase + 1.0);
    r.t3 = kColdWater + s * 0.3 * Wave(seconds, 3600, phase);
    r.p1 = p.p1 + s * 0.01 * Wave(seconds, 300, phase);
    r.p2 = p.p2 + s * 0.008 * Wave(seconds, 420, phase);
    r.p3 = type_ == 5 ? 0.25 : 0.0;
    const double scale = 1 + 0.1 * (circuit_ - 1);
    r.gv1 = p.flow * scale * (1 + s * 0.05 * Wave(seconds, 420, phase));
    // The flow transducer of a closed system with it in the return pipe sees return water.
    const double metered = type_ == 4 ? r.t2 : (type_ == 1 ? r.t3 : r.t1);
    r.gm1 = r.gv1 * WaterDensity(metered) / 1000;
    if (type_ == 5) {
        r.gv2 = r.gv1 * p.return_share;
        r.gm2 = r.gv2 * WaterDensity(r.t2) / 1000;
    }
    const double kg_per_second1 = r.gm1 * 1000 / 3600;
    const double kg_per_second2 = r.gm2 * 1000 / 3600;
    if (type_ == 5) {
        r.power1 = kg_per_second1 * kHeatCapacity * (r.t1 - r.t3);
        r.power2 = kg_per_second2 * kHeatCapacity * (r.t2 - r.t3);
    } else if (type_ >= 2) {
        // For type 3, circuit 1 at its means: 1.6 m3/h at 971.6 kg/m3 is 0.432 kg/s, and times
        // 4.19 and 20 K gives about 36.2 kW.
        r.power1 = kg_per_second1 * kHeatCapacity * (r.t1 - r.t2);
    }
    return r;
}

void HeatModel::AddRates(Totals& totals, const CircuitReadings& r, double seconds) const {
    totals.q1 += r.power1 * seconds / 1e6;  // kW·s = kJ; GJ
    totals.q2 += r.power2 * seconds / 1e6;
    totals.v1 += r.gv1 * seconds / 3600;
    totals.v2 += r.gv2 * seconds / 3600;
    totals.m1 += r.gm1 * seconds / 3600;
    totals.m2 += r.gm2 * seconds / 3600;
}

HeatModel::Totals HeatModel::Integrate(Totals totals, std::int64_t from_step,
                                       std::int64_t to_step) const {
    for (std::int64_t step = from_step; step < to_step; ++step) {
        // Midpoint rule: rates in the middle of the step.
        AddRates(totals, Instant((step + 0.5) * kStepSeconds, false), kStepSeconds);
    }
    return totals;
}

HeatModel::Totals HeatModel::TotalsAt(double seconds) {
    // Before time zero the totals go back linearly at mean rates from the start values, clamped at
    // zero so that they never turn negative.
    if (seconds < 0) {
        Totals totals = start_;
        AddRates(totals, Instant(0, true), seconds);
        for (double* value :
             {&totals.q1, &totals.q2, &totals.v1, &totals.v2, &totals.m1, &totals.m2}) {
            *value = std::max(0.0, *value);
        }
        return totals;
    }
    const auto step = static_cast<std::int64_t>(std::floor(seconds / kStepSeconds));
    Totals at_step;
    // Moving forward only integrates the steps since the latest step reached.
    if (step >= latest_step_) {
        latest_ = Integrate(latest_, latest_step_, step);
        latest_step_ = step;
        at_step = latest_;
    } else if (auto found = remembered_.find(step); found != remembered_.end()) {
        at_step = found->second;
    } else {
        // An earlier step that is not yet remembered is integrated afresh from the start totals
        // and then kept.
        at_step = Integrate(start_, 0, step);
        remembered_[step] = at_step;
    }
    // Within a step, go linearly towards the next step's totals, so totals never step back.
    const Totals next = Integrate(at_step, step, step + 1);
    // At 25 s the step is 2 and the share is 0.5, halfway between the totals at 20 s and at 30 s.
    const double share = (seconds - step * kStepSeconds) / kStepSeconds;
    const auto between = [share](double a, double b) { return a + (b - a) * share; };
    return Totals{between(at_step.q1, next.q1), between(at_step.q2, next.q2),
                  between(at_step.v1, next.v1), between(at_step.v2, next.v2),
                  between(at_step.m1, next.m1), between(at_step.m2, next.m2)};
}

CircuitReadings HeatModel::At(double seconds) {
    CircuitReadings r = Instant(seconds, false);
    const Totals totals = TotalsAt(seconds);
    r.q1 = totals.q1;
    r.q2 = totals.q2;
    r.v1 = totals.v1;
    r.v2 = totals.v2;
    r.m1 = totals.m1;
    r.m2 = totals.m2;
    const double elapsed = std::max(0.0, seconds);
    // Three 365-day years plus an hour per circuit plus the elapsed time: circuit 2 at 100 s gives
    // 94615300.
    r.total_seconds = static_cast<std::uint64_t>(3 * 365 * 86400.0 + 3600.0 * circuit_ + elapsed);
    const bool faulty = (fault_word_ & 0x03FF) != 0;
    // Error time grows with the elapsed time only when one of the low ten fault bits is set;
    // otherwise it stays at 5400 s.
    r.error_seconds = static_cast<std::uint64_t>(5400 + (faulty ? elapsed : 0));
    return r;
}

}  // namespace vl3sim
