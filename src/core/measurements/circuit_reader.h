#pragma once
// What the current-values and accumulated-totals reads share: one value list per circuit,
// the selected circuit, which circuits the window's list shows, and the window's gauge.

#include <array>
#include <functional>

#include "core/ui/view_models.h"

namespace orteva {

class CircuitReader {
  public:
    virtual ~CircuitReader() = default;

    // The window's "Чтение" for SelectedCircuit.
    virtual void ReadAndShow() = 0;

    KeyValueTable& Frame(int circuit) { return frames_.at(circuit - 1); }
    const KeyValueTable& Frame(int circuit) const { return frames_.at(circuit - 1); }

    int SelectedCircuit = 1;
    // Whether circuit i's entry shows in the window's circuit list.
    std::array<bool, 4> CircuitShown{true, true, true, true};
    std::function<void()> onCircuitListChanged;
    GaugeModel progress;

  protected:
    explicit CircuitReader(std::array<KeyValueTable, 4> frames) : frames_(std::move(frames)) {}
    // Shows the entries of the present circuits; the selection stays, even when hidden.
    void ShowPresentCircuits(const std::array<int, 4>& circuitTypes) {
        for (int i = 0; i < 4; ++i) CircuitShown[i] = circuitTypes[i] != 0;
        if (onCircuitListChanged) onCircuitListChanged();
    }

  private:
    std::array<KeyValueTable, 4> frames_;
};

}  // namespace orteva
