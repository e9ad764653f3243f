#pragma once
// The network gateway page: the gateway's IPv4 address and TCP port.

#include "gui/links/link_page.h"

namespace orteva {

class TFEthernet : public LinkPage {
    Q_OBJECT
  public:
    TFEthernet(MeterProgram& program, QWidget* parent);

    QLineEdit* sTCPIP;    // dotted decimal
    QLineEdit* sPortSrv;  // decimal

  protected:
    bool Apply() override;
};

}  // namespace orteva
