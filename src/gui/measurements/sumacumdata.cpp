/*
 * Builds the accumulated-totals window on the program's totals reader with one TFContur1 frame per
 * circuit, and moves keyboard focus to the close button each time the window is shown.
 */
#include "gui/measurements/sumacumdata.h"

#include "core/meter_program.h"
#include "gui/measurements/contur1.h"

namespace orteva {

TFSumAcumData::TFSumAcumData(MeterProgram& program, QWidget* parent)
    : MeasurementWindow(program.totals, program.ui, "Накопленные значения", parent) {
    TotalsReader& reader = program.totals;
    AddFrames({new TFContur1(reader.Frame(1)), new TFContur1(reader.Frame(2)),
               new TFContur1(reader.Frame(3)), new TFContur1(reader.Frame(4))});
}

void TFSumAcumData::showEvent(QShowEvent* event) {
    MeasurementWindow::showEvent(event);
    sButton1->setFocus();  // "Закрыть" has the keyboard when the window opens
}

}  // namespace orteva
