// The link settings window: the page of the stored link type, what "ОК" on each page stores,
// "Отмена", refused numbers, and a TCP link kept across "ОК".

#include "gui/links/comsetting.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "../unit/recording_ui.h"
#include "core/meter_program.h"
#include "core/settings/ini_file.h"
#include "gui_test_registry.h"
#include "sim/pty_simulator.h"
#include "sim/tcp_simulator.h"

namespace orteva {
namespace {

// Everything the program would write to the settings file, as one text.
std::string Snapshot(const MeterProgram& program) {
    // A fresh IniFile receives everything SaveSettings writes. Serializing it gives one string, so
    // two snapshots differ whenever any stored setting differs.
    IniFile ini;
    program.SaveSettings(ini);
    return ini.Serialize();
}

// Stored settings that differ from the defaults in every link field.
void StoreUnusualSettings(MeterProgram& program) {
    LinkSettings& s = program.links.settings;
    s.numOptoCom = "ttyUSB7";
    s.numCom = "COM3";
    // idBaudrate -1 with baudrate 1200 is a speed typed by hand, as the "typed, not in the list"
    // RS-232 case shows.
    s.idBaudrate = -1;
    s.baudrate = 1200;
    // PARITY 2 shows as "чет" in both parity lists.
    s.PARITY = 2;
    s.STOPBIT = 1;
    s.timeout = 3500;
    s.numModemCom = "/dev/ttyACM1";
    s.idBaudrateModem = 3;
    s.baudrateModem = 19200;
    s.typecall = 1;
    s.timeout_call = 12000;
    s.phone_number = "+7 495 123-45-67";
    s.sTCPIP = "10.1.2.3";
    s.sPortSrv = "502";
    program.session.AddressText = "17";
    // The numeric address follows the text only after this recompute, giving 17, the value
    // cancelChangesNothing checks.
    program.session.RecomputeNetworkAddress();
}

class LinkSettingsWindowTest : public QObject {
    Q_OBJECT

    RecordingUi ui;
    // Remade in init, so every test starts from default settings.
    std::unique_ptr<MeterProgram> program;

  private slots:
    // Qt Test calls init before each test function. wrongNumbersAreRefusedWithNothingApplied also
    // calls it once per case.
    void init() {
        ui = RecordingUi{};
        program = std::make_unique<MeterProgram>(ui);
    }

    // Link types 0 to 3 each have their own page and caption. 4 and any unknown value fall back to
    // page 0, with no caption and no picture.
    void storedLinkTypeChoosesThePage_data() {
        QTest::addColumn<int>("linkType");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::newRow("optical") << 0 << 0 << "Опто";
        QTest::newRow("RS-232") << 1 << 1 << "RS232";
        QTest::newRow("modem") << 2 << 2 << "Модем";
        QTest::newRow("Ethernet") << 3 << 3 << "Ithernet";
        QTest::newRow("hanging up") << 4 << 0 << "";
        QTest::newRow("unknown") << 9 << 0 << "";
    }
    void storedLinkTypeChoosesThePage() {
        QFETCH(int, linkType);
        QFETCH(int, page);
        QFETCH(QString, caption);
        QTemporaryDir dir;
        // The link type goes through a real file: written, saved, loaded, then handed to the
        // program.
        const std::string path = (dir.path() + "/orteva.INI").toStdString();
        IniFile written;
        written.WriteInteger("setting_RS232", "type_connect", linkType);
        QVERIFY(written.Save(path));
        IniFile ini;
        QVERIFY(ini.Load(path));
        program->LoadSettings(ini);

        TFCOMsetting window(*program);
        window.show();
        // Exactly one of the four pages is visible.
        for (int i = 0; i < 4; ++i) QCOMPARE(window.Page(i)->isVisible(), i == page);
        QCOMPARE(window.sLabel2->text(), caption);
        QCOMPARE(window.windowTitle(), QString("Конфигурация параметров связи"));
        QCOMPARE(window.size(), QSize(540, 276));
        const QPixmap shown = window.Image1->pixmap();
        if (caption.isEmpty()) {
            QVERIFY(shown.isNull());
        } else {
            // The picture list is not in page order: page 0 shows image 2, page 1 image 1, page 2
            // image 0, page 3 image 4.
            const int picture[] = {2, 1, 0, 4};
            QCOMPARE(shown.toImage(), window.sAlphaImageList1.at(picture[page]).toImage());
        }
        // Opening the window leaves the stored link type untouched, even for 4 or 9.
        QCOMPARE(program->links.LinkType, linkType);
    }

    void frameBarShowsAPageWithoutChangingTheLinkType() {
        program->links.LinkType = ltRS232;
        TFCOMsetting window(*program);
        window.show();
        // A bar title click only changes the page shown and the caption.
        window.sFrameBar1->Title(3)->click();
        QVERIFY(window.ithernet->isVisible());
        QVERIFY(!window.rs232->isVisible());
        QCOMPARE(window.ShownPage, 3);
        QCOMPARE(window.sLabel2->text(), QString("Ithernet"));
        window.sFrameBar1->Title(2)->click();
        QCOMPARE(window.sLabel2->text(), QString("Модем"));
        QVERIFY(window.modem->isVisible());
        QCOMPARE(program->links.LinkType, int(ltRS232));
        QVERIFY(window.isVisible());
    }

    // The pages show the stored settings, so "ОК" on a page nobody touched stores exactly
    // what was there (a speed typed by hand included), only the link type changes.
    void okOnAnUntouchedPageKeepsEverySetting() {
        StoreUnusualSettings(*program);
        TFCOMsetting window(*program);
        // Opening the window fills every page from the stored settings before anything is clicked.
        QCOMPARE(window.rs232->list_speed->currentText(), QString("1200"));
        QCOMPARE(window.opto->list_num_com->currentText(), QString("ttyUSB7"));
        QCOMPARE(window.rs232->list_parity->currentText(), QString("чет"));
        QCOMPARE(window.opto->list_parity->currentText(), QString("чет"));
        // The optical page shows 2400 while 1200 is stored, so its speed is not taken from
        // baudrate.
        QCOMPARE(window.opto->list_speed->currentText(), QString("2400"));
        for (int page = 0; page < 4; ++page) {
            // The link type is reset before each snapshot and after each click. That leaves the
            // link type as the only thing OK may change, and it must equal the page index.
            program->links.LinkType = ltHangUp;
            const std::string before = Snapshot(*program);
            window.Page(page)->sButton1->click();
            QCOMPARE(program->links.LinkType, page);
            program->links.LinkType = ltHangUp;
            QCOMPARE(Snapshot(*program), before);
            // No message means no field on the page was refused.
            QVERIFY(ui.messages.empty());
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
    }

    void okOnTheOpticalPage() {
        TFCOMsetting window(*program);
        window.show();
        window.opto->adres_dev->setText("42");
        window.opto->list_num_com->setEditText("/dev/ttyUSB3");
        window.opto->sButton1->click();
        QCOMPARE(program->links.LinkType, int(ltOpto));
        QCOMPARE(program->links.settings.numOptoCom, std::string("/dev/ttyUSB3"));
        QCOMPARE(program->session.AddressText, std::string("42"));
        // The address text "42" is also turned into the numeric network address.
        QCOMPARE(int(program->session.NetworkAddress), 42);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // OK accepts the dialog and closes it.
        QVERIFY(!window.isVisible());
    }

    void okOnTheRs232Page_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("idBaudrate");
        QTest::addColumn<int>("baudrate");
        // -1 means a typed speed not found in the list. 4800 is entry 1 and 19200 is entry 3, the
        // last.
        QTest::newRow("typed, not in the list") << "1200" << -1 << 1200;
        QTest::newRow("typed, in the list") << "4800" << 1 << 4800;
        QTest::newRow("last entry") << "19200" << 3 << 19200;
    }
    void okOnTheRs232Page() {
        QFETCH(QString, speed);
        QFETCH(int, idBaudrate);
        QFETCH(int, baudrate);
        TFCOMsetting window(*program);
        TFRS232& page = *window.rs232;
        page.adres_dev->setText("7");
        page.list_num_com->setEditText("ttyS1");
        page.list_speed->setEditText(speed);
        // Parity index 1 is "нечет", stored as PARITY 1.
        page.list_parity->setCurrentIndex(1);
        // Stop-bit list index 1 is stored as STOPBIT 1.
        page.list_num_bit->setCurrentIndex(1);
        page.time_out->setText("4500");
        page.sButton1->click();
        const LinkSettings& s = program->links.settings;
        QCOMPARE(program->links.LinkType, int(ltRS232));
        QCOMPARE(s.numCom, std::string("ttyS1"));
        QCOMPARE(s.idBaudrate, idBaudrate);
        QCOMPARE(s.baudrate, baudrate);
        QCOMPARE(s.PARITY, 1);  // "нечет"
        QCOMPARE(page.list_parity->itemText(1), QString("нечет"));
        QCOMPARE(s.STOPBIT, 1);
        QCOMPARE(s.timeout, 4500);
        QCOMPARE(int(program->session.NetworkAddress), 7);
    }

    void okOnTheModemPage() {
        TFCOMsetting window(*program);
        TFModem& page = *window.modem;
        page.list_num_com->setEditText("ttyACM0");
        // Speed index 0 stores idBaudrateModem 0 and baudrateModem 2400.
        page.list_speed->setCurrentIndex(0);
        page.list_type_call->setCurrentIndex(1);
        page.phone_num->setText("8-800-555-35-35");
        page.time_out->setText("30000");
        page.sButton1->click();
        const LinkSettings& s = program->links.settings;
        QCOMPARE(program->links.LinkType, int(ltModem));
        QCOMPARE(s.numModemCom, std::string("ttyACM0"));
        QCOMPARE(s.idBaudrateModem, 0);
        QCOMPARE(s.baudrateModem, 2400);
        QCOMPARE(s.typecall, 1);
        QCOMPARE(s.phone_number, std::string("8-800-555-35-35"));
        QCOMPARE(s.timeout_call, 30000);
    }

    void okOnTheEthernetPage() {
        TFCOMsetting window(*program);
        window.ithernet->sTCPIP->setText("192.168.0.10");
        window.ithernet->sPortSrv->setText("4001");
        // 255 is the top of the accepted address range 0 to 255.
        window.ithernet->adres_dev->setText("255");
        window.ithernet->sButton1->click();
        QCOMPARE(program->links.LinkType, int(ltEthernet));
        QCOMPARE(program->links.settings.sTCPIP, std::string("192.168.0.10"));
        QCOMPARE(program->links.settings.sPortSrv, std::string("4001"));
        QCOMPARE(int(program->session.NetworkAddress), 255);
    }

    // Values typed and abandoned stay in the controls, but nothing reaches the program.
    void cancelChangesNothing() {
        StoreUnusualSettings(*program);
        TFCOMsetting window(*program);
        window.show();
        const std::string before = Snapshot(*program);
        // Addresses typed on every page, then abandoned by the cancel below.
        for (int page = 0; page < 4; ++page) window.Page(page)->adres_dev->setText("99");
        window.rs232->list_speed->setEditText("600");
        window.modem->phone_num->setText("000");
        window.ithernet->sPortSrv->setText("1");
        // Cancel on any one page rejects the whole window.
        window.rs232->sButton2->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(!window.isVisible());
        QCOMPARE(Snapshot(*program), before);
        // StoreUnusualSettings leaves LinkType alone, so ltRS232 here is the program's starting
        // link type, as in the refused-numbers test.
        QCOMPARE(program->links.LinkType, int(ltRS232));
        QCOMPARE(int(program->session.NetworkAddress), 17);
        // The typed text is still in the controls after cancel.
        QCOMPARE(window.modem->phone_num->text(), QString("000"));
    }

    // A wrong number is named in a message; nothing of the page is applied, not even the
    // fields before it, and the window stays open.
    void wrongNumbersAreRefusedWithNothingApplied() {
        struct Case {
            const char* name;
            int page;
            // type enters the one wrong value, after the valid ones have been set.
            std::function<void(TFCOMsetting&)> type;
            const char* message;
        };
        const char* address = "Сетевой адрес должен быть числом от 0 до 255.";
        const char* speed = "Скорость должна быть целым положительным числом (бит/с).";
        const char* timeout = "Время ожидания ответа должно быть целым положительным числом (мс).";
        const char* port = "Удаленный порт должен быть числом от 1 до 65535.";
        const Case cases[] = {
            {"address 256", 0, [](TFCOMsetting& w) { w.opto->adres_dev->setText("256"); }, address},
            {"address letters", 0, [](TFCOMsetting& w) { w.opto->adres_dev->setText("1a"); },
             address},
            {"address negative", 1, [](TFCOMsetting& w) { w.rs232->adres_dev->setText("-1"); },
             address},
            {"address empty", 3, [](TFCOMsetting& w) { w.ithernet->adres_dev->setText(""); },
             address},
            {"speed zero", 1, [](TFCOMsetting& w) { w.rs232->list_speed->setEditText("0"); },
             speed},
            {"speed text", 2, [](TFCOMsetting& w) { w.modem->list_speed->setEditText("быстро"); },
             speed},
            {"speed too large", 1,
             [](TFCOMsetting& w) { w.rs232->list_speed->setEditText("99999999999"); }, speed},
            {"timeout empty", 1, [](TFCOMsetting& w) { w.rs232->time_out->setText(""); }, timeout},
            {"timeout with unit", 2, [](TFCOMsetting& w) { w.modem->time_out->setText("10s"); },
             timeout},
            {"timeout negative", 2, [](TFCOMsetting& w) { w.modem->time_out->setText("-5"); },
             timeout},
            {"port zero", 3, [](TFCOMsetting& w) { w.ithernet->sPortSrv->setText("0"); }, port},
            {"port 65536", 3, [](TFCOMsetting& w) { w.ithernet->sPortSrv->setText("65536"); },
             port},
            {"port text", 3, [](TFCOMsetting& w) { w.ithernet->sPortSrv->setText("http"); }, port},
        };
        for (const Case& c : cases) {
            // A fresh program and an empty message list for each case, so one case's message is
            // not counted in the next.
            init();
            TFCOMsetting window(*program);
            window.show();
            const std::string before = Snapshot(*program);
            // Every other field of the page holds a new, valid value.
            for (int page = 0; page < 4; ++page) window.Page(page)->adres_dev->setText("33");
            window.opto->list_num_com->setEditText("ttyUSB9");
            window.rs232->list_speed->setEditText("4800");
            window.modem->list_speed->setEditText("4800");
            window.ithernet->sTCPIP->setText("10.9.9.9");
            // The wrong value overwrites one of the valid ones just set, for example the optical
            // address 33 becoming 256.
            c.type(window);
            window.Page(c.page)->sButton1->click();

            // One wrong field gives exactly one message, captioned "Ошибка!".
            QVERIFY2(ui.messages.size() == 1, c.name);
            QCOMPARE(ui.messages[0].caption, std::string("Ошибка!"));
            QCOMPARE(ui.messages[0].text, std::string(c.message));
            QVERIFY2(Snapshot(*program) == before, c.name);
            // AddressText stays "0" even though a valid 33 was typed on every page.
            QCOMPARE(program->session.AddressText, std::string("0"));
            QCOMPARE(program->links.LinkType, int(ltRS232));
            QVERIFY2(window.isVisible(), c.name);
            // Rejected only because the dialog was never accepted; it is still open.
            QCOMPARE(window.result(), int(QDialog::Rejected));
        }
    }

    // With a TCP link up, "ОК" with the same gateway keeps it; another gateway closes it.
    void ethernetPageKeepsALinkToTheSameGateway() {
        // An in-process TCP simulator with default options on a port of its own.
        vl3sim::TcpSimulator meter{vl3sim::SimOptions{}};
        QVERIFY(meter.Start());
        program->links.LinkType = ltEthernet;
        program->links.settings.sTCPIP = "127.0.0.1";
        program->links.settings.sPortSrv = std::to_string(meter.Port());
        TFCOMsetting window(*program);
        // Reading the device id opens the TCP link. On failure, the captions the program showed
        // become the test message.
        program->configuration.RequestDeviceId();
        QVERIFY2(program->links.Connected, ui.Captions().c_str());

        window.ithernet->adres_dev->setText("5");  // the meter address alone may change
        window.ithernet->sButton1->click();
        QVERIFY(program->links.Connected);
        QCOMPARE(int(program->session.NetworkAddress), 5);
        program->session.AddressText = "0";
        program->session.RecomputeNetworkAddress();
        program->configuration.RequestDeviceId();  // over the connection kept open
        QVERIFY(!program->session.ExchangeFailed);
        // Both reads reached this one simulator: two requests in all.
        QCOMPARE(meter.RequestCount(), 2);

        window.ithernet->adres_dev->setText("0");
        window.ithernet->sPortSrv->setText(
            QString::number(meter.Port() == 65535 ? 1 : meter.Port() + 1));
        window.ithernet->sButton1->click();
        QVERIFY(!program->links.Connected);
        QCOMPARE(program->links.LinkType, int(ltEthernet));
        // The new port is stored while the link stays closed.
        QCOMPARE(program->links.settings.sPortSrv, window.ithernet->sPortSrv->text().toStdString());
    }

    // Any other open link is closed before the link type becomes Ethernet.
    void ethernetPageClosesAnOpenSerialLink() {
        vl3sim::PtySimulator meter{vl3sim::SimOptions{}};
        QVERIFY(meter.Start());
        program->links.LinkType = ltRS232;
        TFCOMsetting window(*program);
        // The link is opened directly on the pty, without the window.
        program->links.OpenSerialLink(meter.SlavePath(), 9600, 2000, 0, 0);
        QVERIFY2(program->links.Connected, ui.Captions().c_str());
        window.ithernet->sButton1->click();
        QVERIFY(!program->links.Connected);
        // The serial link object is released, not only marked as disconnected.
        QVERIFY(program->links.Serial == nullptr);
        QCOMPARE(program->links.LinkType, int(ltEthernet));
    }
};

ORTEVA_GUI_TEST(LinkSettingsWindowTest);

}  // namespace
}  // namespace orteva

#include "comsetting_test.moc"
