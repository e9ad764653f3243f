/*
 * Builds the current-values window on the program's current-values reader and gives it one frame
 * per circuit, each showing that circuit's table from the reader.
 */
#include "gui/measurements/curdata.h"

#include "core/meter_program.h"
#include "gui/measurements/curdataframek.h"

namespace orteva {

TFCurData::TFCurData(MeterProgram& program, QWidget* parent)
    : MeasurementWindow(program.currentValues, program.ui, "Текущие значения", parent) {
    CurrentValuesReader& reader = program.currentValues;
    AddFrames({new TFCurDataFrameK1(reader.Frame(1)), new TFCurDataFrameK2(reader.Frame(2)),
               new TFCurDataFrameK3(reader.Frame(3)), new TFCurDataFrameK4(reader.Frame(4))});
}

}  // namespace orteva
