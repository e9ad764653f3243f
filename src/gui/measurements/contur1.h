#pragma once
// The accumulated-values list of one circuit.

#include "gui/measurements/circuit_frame.h"

namespace orteva {

// The headings of the four moments stand out: rows 1, 2, 9, 16 and 23.
class TFContur1 : public CircuitValueFrame {
    Q_OBJECT
  public:
    explicit TFContur1(KeyValueTable& table, QWidget* parent = nullptr)
        : CircuitValueFrame(table, {1, 2, 9, 16, 23}, 267, 267, parent) {}
};

}  // namespace orteva
