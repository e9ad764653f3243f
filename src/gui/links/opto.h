#pragma once
// The optical head page: the port of the head; the line settings are fixed and only shown.

#include "gui/links/link_page.h"

namespace orteva {

class TFOpto : public LinkPage {
    Q_OBJECT
  public:
    TFOpto(MeterProgram& program, QWidget* parent);

    QComboBox* list_num_com;
    QComboBox* list_speed;    // shows 2400, disabled
    QComboBox* list_parity;   // shows even parity, disabled
    QComboBox* list_num_bit;  // shows one stop bit, disabled

  protected:
    bool Apply() override;
};

}  // namespace orteva
