#pragma once
// The link settings window: a frame bar with the four kinds of link, the kind whose page is
// shown with its picture, and the four pages. The window is built after the settings are
// loaded and lives for the whole run; its pages are filled once, when it is built.

#include <QDialog>
#include <QLabel>
#include <QStackedLayout>
#include <array>
#include <vector>

#include "gui/links/ithernet.h"
#include "gui/links/modem.h"
#include "gui/links/opto.h"
#include "gui/links/rs232.h"
#include "gui/widgets/frame_bar.h"

namespace orteva {

class MeterProgram;

class TFCOMsetting : public QDialog {
    Q_OBJECT
  public:
    explicit TFCOMsetting(MeterProgram& program, QWidget* parent = nullptr);

    // The stored settings and the address into the pages, the serial ports into their lists.
    void FillLinkPages();
    // Caption and picture of the page shown.
    void ShowLinkTypeCaption();
    // A frame-bar click: shows page `index` alone. The link type stays as it is.
    void sFrameBar1ItemClick(int index);

    LinkPage* Page(int index) const { return pages_.at(index); }

    FrameBar* sFrameBar1;
    QLabel* sLabel1;  // "Выбран тип связи:"
    QLabel* sLabel2;  // the kind of link of the page shown
    QLabel* Image1;   // its picture
    QWidget* sPanel1;
    std::vector<QPixmap> sAlphaImageList1;

    TFOpto* opto;
    TFRS232* rs232;
    TFModem* modem;
    TFEthernet* ithernet;

    int ShownPage = 0;  // 0 optical, 1 RS-232, 2 modem, 3 Ethernet

  private:
    MeterProgram& program_;
    QStackedLayout* pageStack_;
    std::array<LinkPage*, 4> pages_{};
};

}  // namespace orteva
