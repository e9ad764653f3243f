/*
 * Differs from the current-values window by its reader, its frame type and a showEvent override
 * that sets the focus.
 */
#pragma once
// The accumulated-totals window.

#include "gui/measurements/measurement_window.h"

namespace orteva {

class MeterProgram;

class TFSumAcumData : public MeasurementWindow {
    Q_OBJECT
  public:
    explicit TFSumAcumData(MeterProgram& program, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace orteva
