#pragma once
// The RS-232 page: port, speed, parity, stop bits and answer timeout of a direct line.

#include "gui/links/link_page.h"

namespace orteva {

class TFRS232 : public LinkPage {
    Q_OBJECT
  public:
    TFRS232(MeterProgram& program, QWidget* parent);

    QComboBox* list_num_com;
    QComboBox* list_speed;    // a speed not in the list may be typed
    QComboBox* list_parity;   // the window fills it with the parity names
    QComboBox* list_num_bit;  // "1", "2"
    QLineEdit* time_out;      // answer timeout, ms

  protected:
    bool Apply() override;
};

}  // namespace orteva
