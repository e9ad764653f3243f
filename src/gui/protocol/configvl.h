#pragma once
// The configuration window: the meter's 34 configuration rows, read by "Чтение".

#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "gui/protocol/config_list_delegate.h"
#include "gui/widgets/key_value_model.h"

namespace orteva {

class MeterProgram;

class TFConfigVL : public QDialog {
    Q_OBJECT
  public:
    explicit TFConfigVL(MeterProgram& program, QWidget* parent = nullptr);

    QTableView* ValueListEditor1;
    QPushButton* sButton1;  // "Чтение"
    QPushButton* sButton2;  // "Запись", hidden until configuration writing exists
    QPushButton* sButton3;  // "Закрыть"
    QProgressBar* progress;

  public slots:
    void sButton1Click();

  private:
    MeterProgram& program_;
    KeyValueModel* model_;
};

}  // namespace orteva
