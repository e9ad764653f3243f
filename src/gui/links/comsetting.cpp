/*
 * Builds the link settings window as a fixed 540×276 dialog. A 184-pixel left column holds the
 * frame bar of four kinds, a label, and the chosen page's picture with its bold caption. Beside it
 * a stacked panel holds the optical, RS-232, modem and Ethernet pages at indices 0 to 3. Both a
 * frame-bar click and the loaded LinkType set the stack index and ShownPage, and
 * ShowLinkTypeCaption turns ShownPage into a caption and a picture through kPageLooks. Each page's
 * applied and cancelled signals close the window, and FillLinkPages copies the stored link
 * settings, the session address and the listed serial ports into the pages.
 */
#include "gui/links/comsetting.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/links/port_names.h"
#include "core/measurements/reference_tables.h"
#include "core/meter_program.h"
#include "gui/links/link_pictures.h"

namespace orteva {
namespace {

constexpr int kClientWidth = 540;
constexpr int kClientHeight = 276;
constexpr int kBarWidth = 184;

// By page: optical, RS-232, modem, Ethernet.
const char* const kBarItems[] = {"Опто", "RS232", "Модем", "Ethernet"};

// Indexed by page. The picture is an index into sAlphaImageList1, whose order comes from
// LinkPicture, not from page order: page 0 (optical) uses kOptoPicture, which is 2.
struct PageLook {
    const char* caption;
    int picture;
};
const std::array<PageLook, 4> kPageLooks = {{{"Опто", kOptoPicture},
                                             {"RS232", kRs232Picture},
                                             {"Модем", kModemPicture},
                                             {"Ithernet", kEthernetPicture}}};

}  // namespace

TFCOMsetting::TFCOMsetting(MeterProgram& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      program_(program) {
    setWindowTitle(QStringLiteral("Конфигурация параметров связи"));
    setFixedSize(kClientWidth, kClientHeight);
    // Must be filled before ShowLinkTypeCaption runs further down this constructor, because that
    // method reads the list with at().
    sAlphaImageList1 = MakeLinkPictures();

    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);

    auto* left = new QWidget(this);
    left->setFixedWidth(kBarWidth);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 6);
    sFrameBar1 = new FrameBar(left);
    for (const char* item : kBarItems) sFrameBar1->AddItem(QString::fromUtf8(item));
    leftColumn->addWidget(sFrameBar1, 1);
    // The label on its own line, the picture with the kind of link beside it: the column
    // is too narrow for label and caption side by side.
    sLabel1 = new QLabel(QStringLiteral("Выбран тип связи:"), left);
    sLabel1->setContentsMargins(8, 0, 8, 0);
    leftColumn->addWidget(sLabel1);
    auto* chosen = new QHBoxLayout;
    chosen->setContentsMargins(8, 0, 8, 0);
    Image1 = new QLabel(left);
    Image1->setFixedSize(72, 72);
    sLabel2 = new QLabel(left);
    QFont bold = sLabel2->font();
    bold.setBold(true);
    sLabel2->setFont(bold);
    chosen->addWidget(Image1);
    chosen->addWidget(sLabel2, 1);
    leftColumn->addLayout(chosen);
    window->addWidget(left);

    sPanel1 = new QWidget(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    pageStack_ = new QStackedLayout(sPanel1);
    window->addWidget(sPanel1, 1);

    // The pages, in this order and under these names.
    opto = new TFOpto(program_, sPanel1);
    opto->setObjectName(QStringLiteral("opto"));
    rs232 = new TFRS232(program_, sPanel1);
    rs232->setObjectName(QStringLiteral("rs232"));
    modem = new TFModem(program_, sPanel1);
    modem->setObjectName(QStringLiteral("modem"));
    ithernet = new TFEthernet(program_, sPanel1);
    ithernet->setObjectName(QStringLiteral("ithernet"));
    pages_ = {opto, rs232, modem, ithernet};
    // The parity entries are added before FillLinkPages runs, so that s.PARITY can be chosen by
    // its position in this list.
    for (const std::string& name : ParityNames)
        rs232->list_parity->addItem(QString::fromStdString(name));
    for (LinkPage* page : pages_) {
        pageStack_->addWidget(page);
        // Whichever page is shown, its "ОК" accepts the window and its "Отмена" rejects it.
        connect(page, &LinkPage::applied, this, &QDialog::accept);
        connect(page, &LinkPage::cancelled, this, &QDialog::reject);
    }
    connect(sFrameBar1, &FrameBar::itemClicked, this, &TFCOMsetting::sFrameBar1ItemClick);

    // The page of the loaded link type; for any other value the optical page stays, with
    // no caption. The link itself is left as it is: nothing is open at start.
    const int linkType = program_.links.LinkType;
    // The link type value is used directly as the stack index, so the pages must be added in the
    // order of the ltOpto to ltEthernet values.
    if (linkType >= ltOpto && linkType <= ltEthernet) {
        pageStack_->setCurrentIndex(linkType);
        ShownPage = linkType;
        ShowLinkTypeCaption();
    } else {
        pageStack_->setCurrentIndex(0);
    }
    FillLinkPages();
}

void TFCOMsetting::sFrameBar1ItemClick(int index) {
    // An index outside the four pages is ignored, which leaves both the page and the caption
    // unchanged.
    if (index < 0 || index >= static_cast<int>(pages_.size())) return;
    pageStack_->setCurrentIndex(index);
    ShownPage = index;
    ShowLinkTypeCaption();
}

void TFCOMsetting::ShowLinkTypeCaption() {
    if (ShownPage < 0 || ShownPage >= static_cast<int>(kPageLooks.size())) return;
    const PageLook& look = kPageLooks[ShownPage];
    sLabel2->setText(QString::fromUtf8(look.caption));
    // at() throws std::out_of_range if the picture list is shorter than the index in kPageLooks.
    Image1->setPixmap(sAlphaImageList1.at(look.picture));
}

void TFCOMsetting::FillLinkPages() {
    const LinkSettings& s = program_.links.settings;
    const QString address = QString::fromStdString(program_.session.AddressText);

    opto->list_num_com->clear();
    // The optical page always starts at 2400, "чет" and 1 stop bit, whatever is stored. If one of
    // these texts is not in its list, findText gives -1 and ShowEntry chooses no entry.
    LinkPage::ShowEntry(opto->list_speed, opto->list_speed->findText(QStringLiteral("2400")));
    LinkPage::ShowEntry(opto->list_parity, opto->list_parity->findText(QStringLiteral("чет")));
    LinkPage::ShowEntry(opto->list_num_bit, opto->list_num_bit->findText(QStringLiteral("1")));
    opto->adres_dev->setText(address);

    // A speed typed by hand has no entry; the box then shows the speed itself.
    rs232->list_num_com->clear();
    // For example, if idBaudrate is -1 or past the last entry and baudrate is 57600, no entry is
    // chosen and an editable box shows "57600".
    LinkPage::ShowEntry(rs232->list_speed, s.idBaudrate, QString::number(s.baudrate));
    // No typed text is passed here, so an index out of range leaves the box with no entry and, if
    // it is editable, with blank text.
    LinkPage::ShowEntry(rs232->list_parity, s.PARITY);
    LinkPage::ShowEntry(rs232->list_num_bit, s.STOPBIT);
    rs232->time_out->setText(QString::number(s.timeout));
    rs232->adres_dev->setText(address);

    modem->list_num_com->clear();
    LinkPage::ShowEntry(modem->list_speed, s.idBaudrateModem, QString::number(s.baudrateModem));
    modem->phone_num->setText(QString::fromStdString(s.phone_number));
    modem->time_out->setText(QString::number(s.timeout_call));
    LinkPage::ShowEntry(modem->list_type_call, s.typecall);
    modem->adres_dev->setText(address);

    ithernet->adres_dev->setText(address);
    ithernet->sTCPIP->setText(QString::fromStdString(s.sTCPIP));
    ithernet->sPortSrv->setText(QString::fromStdString(s.sPortSrv));

    // The stored port shows even when the system does not list it (a USB adapter that is
    // unplugged, a name from an old settings file).
    const std::pair<QComboBox*, const std::string*> portBoxes[] = {
        {opto->list_num_com, &s.numOptoCom},
        {rs232->list_num_com, &s.numCom},
        {modem->list_num_com, &s.numModemCom}};
    // The system ports are listed once and added to all three boxes. Because the boxes were
    // cleared at the top, filling again does not duplicate entries.
    const auto ports = EnumerateComPorts();
    for (const auto& [box, stored] : portBoxes) {
        for (const SerialPortInfo& port : ports) box->addItem(QString::fromStdString(port.device));
        // If the stored name is not listed, findText gives -1 and no entry is chosen; the next
        // line still shows the name in an editable box.
        box->setCurrentIndex(box->findText(QString::fromStdString(*stored)));
        box->setEditText(QString::fromStdString(*stored));
    }
}

}  // namespace orteva
