/*
 * Only a constructor taking the whole program; the window takes its reader from it.
 */
#pragma once
// The current-values window.

#include "gui/measurements/measurement_window.h"

namespace orteva {

class MeterProgram;

class TFCurData : public MeasurementWindow {
    Q_OBJECT
  public:
    explicit TFCurData(MeterProgram& program, QWidget* parent = nullptr);
};

}  // namespace orteva
