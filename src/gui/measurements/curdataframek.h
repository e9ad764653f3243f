#pragma once
// The current-values lists of circuits 1 to 4.

#include "gui/measurements/circuit_frame.h"

namespace orteva {

// Rows 1 and 2 ("Текущие значения", "Тип контура") stand out.
class TFCurDataFrame : public CircuitValueFrame {
    Q_OBJECT
  public:
    explicit TFCurDataFrame(KeyValueTable& table, QWidget* parent = nullptr)
        : CircuitValueFrame(table, {1, 2}, 355, 179, parent) {}
};

class TFCurDataFrameK1 : public TFCurDataFrame {
    Q_OBJECT
  public:
    using TFCurDataFrame::TFCurDataFrame;
};
class TFCurDataFrameK2 : public TFCurDataFrame {
    Q_OBJECT
  public:
    using TFCurDataFrame::TFCurDataFrame;
};
class TFCurDataFrameK3 : public TFCurDataFrame {
    Q_OBJECT
  public:
    using TFCurDataFrame::TFCurDataFrame;
};
class TFCurDataFrameK4 : public TFCurDataFrame {
    Q_OBJECT
  public:
    using TFCurDataFrame::TFCurDataFrame;
};

}  // namespace orteva
