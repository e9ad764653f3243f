#pragma once
// The modem page: port and speed of the modem, dialling type, number and answer timeout.

#include "gui/links/link_page.h"

namespace orteva {

class TFModem : public LinkPage {
    Q_OBJECT
  public:
    TFModem(MeterProgram& program, QWidget* parent);

    QComboBox* list_num_com;
    QComboBox* list_speed;      // between computer and modem
    QComboBox* list_type_call;  // "Тональный", "Импульсный"
    QLineEdit* phone_num;
    QLineEdit* time_out;  // answer timeout, ms

  protected:
    bool Apply() override;
};

}  // namespace orteva
