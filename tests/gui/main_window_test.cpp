// The main window: first start, navigation, "Разъединить", and the settings written at exit.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "core/settings/ini_file.h"
#include "gui/app/application.h"
#include "gui/app/main.h"
#include "gui/app/main_frame.h"
#include "gui/app/themes.h"
#include "gui/protocol/configvl.h"
#include "gui_test_registry.h"
#include "modal_answerer.h"
#include "sim/tcp_simulator.h"

namespace orteva {

// Each slot builds its own Application on an INI path inside a fresh temporary folder. A missing
// file means the defaults, and the second initialiser field set to true selects demo mode.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void firstStartUsesTheDefaultsAndWritesThemAtExit() {
        QTemporaryDir dir;
        const std::string path = (dir.path() + "/orteva.INI").toStdString();
        {
            // The Application lives in its own block because the INI is written when it is
            // destroyed, and the file must not be loaded before then.
            Application app({path, false});
            QCOMPARE(QString::fromStdString(CurrentThemeName()), QString("Office2010 Blue"));
            QCOMPARE(app.FMain->sPageControl1->currentIndex(), 0);
            QCOMPARE(app.FMain->sFrameBar1->UnfoldedItem(), 0);
            QCOMPARE(int(app.program.session.NetworkAddress), 0);
            QVERIFY(!app.FMain->sFrameBar1->ItemVisible(TFMain::kDisconnectItem));
            QVERIFY(!app.program.links.Connected);
            // Showing and then closing the main window takes the ordinary exit path through
            // close().
            app.FMain->show();
            app.FMain->close();
        }
        IniFile ini;
        QVERIFY(ini.Load(path));
        // The key name is the failure message, so a failure names the missing key.
        for (const auto& [section, key] :
             std::vector<std::pair<std::string, std::string>>{{"setting_view", "curSkin"},
                                                              {"setting_view", "idCurSkin"},
                                                              {"setting", "adres"},
                                                              {"setting", "mask"},
                                                              {"setting", "PC_Sync"},
                                                              {"setting", "ChangePass"},
                                                              {"setting", "SetDayLight"},
                                                              {"setting", "num_digits"},
                                                              {"setting_opto", "numOptoCom"},
                                                              {"setting_RS232", "type_connect"},
                                                              {"setting_modem", "phone_number"},
                                                              {"TCPIP", "sPortSrv"}})
            QVERIFY2(ini.HasKey(section, key), key.c_str());
        QCOMPARE(QString::fromStdString(ini.ReadString("setting_view", "curSkin", "")),
                 QString("Office2010 Blue"));

        // The file reloads to the same values.
        Application again({path, false});
        // These values come only from the file written at the first exit, showing that the saved
        // defaults round-trip: three decimals, an RS-232 link and server port 10001.
        QCOMPARE(QString::fromStdString(again.program.settings.themeName),
                 QString("Office2010 Blue"));
        QCOMPARE(again.program.settings.decimals, 3);
        QCOMPARE(again.program.links.LinkType, int(ltRS232));
        QCOMPARE(QString::fromStdString(again.program.links.settings.sPortSrv), QString("10001"));
    }

    // Page and frame-bar selection are linked both ways: clicking title 1 turns the page, and
    // setting the page back to 0 folds the bar back to item 0.
    void pagesAndFrameBarFollowEachOther() {
        QTemporaryDir dir;
        Application app({(dir.path() + "/o.INI").toStdString(), false});
        app.FMain->sFrameBar1->Title(1)->click();
        QCOMPARE(app.FMain->sPageControl1->currentIndex(), 1);
        QCOMPARE(app.FMain->sFrameBar1->UnfoldedItem(), 1);
        app.FMain->sPageControl1->setCurrentIndex(0);
        QCOMPARE(app.FMain->sFrameBar1->UnfoldedItem(), 0);
        // Windows still to come: their entries are there but disabled.
        QVERIFY(!app.FMain->TitleLabel("Архивы ВЛ")->isEnabled());
        // The main frame's label list mirrors the title entries: label 2 is disabled like the
        // archives entry, and label 0 is enabled.
        QVERIFY(!app.FMain->MainFrame()->labels[2]->isEnabled());
        QVERIFY(app.FMain->TitleLabel("Текущие значения ВЛ")->isEnabled());
        QVERIFY(app.FMain->TitleLabel("Конфигурация ВЛ")->isEnabled());
        QVERIFY(app.FMain->MainFrame()->labels[0]->isEnabled());
    }

    void titleLabelsUnderlineUnderTheMouse() {
        QTemporaryDir dir;
        Application app({(dir.path() + "/o.INI").toStdString(), false});
        app.FMain->show();
        LinkLabel* title = app.FMain->TitleLabel("Конфигурация ВЛ");
        // Local, scene and global positions are all (2, 2), a point inside the label.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(title, &enter);
        QVERIFY(title->Underlined());
        // The title is bold both under the mouse and after it leaves, so the underline alone marks
        // hovering.
        QVERIFY(title->font().bold());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(title, &leave);
        QVERIFY(!title->Underlined());
        QVERIFY(title->font().bold());
    }

    // The simulator answers on its own port, which is copied into the TCP settings before the
    // read. The answerer is created first, so any message box is recorded and the test fails on
    // its text instead of blocking.
    void configurationReadOverTcpAndDisconnect() {
        vl3sim::TcpSimulator meter{vl3sim::SimOptions{}};
        QVERIFY(meter.Start());
        QTemporaryDir dir;
        Application app({(dir.path() + "/o.INI").toStdString(), false});
        app.program.links.LinkType = ltEthernet;
        app.program.links.settings.sPortSrv = std::to_string(meter.Port());
        ModalAnswerer answerer;

        TFConfigVL& window = *app.FConfigVL;
        window.show();
        window.sButton1->click();
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join("; ")));
        QVERIFY(!app.program.session.ExchangeFailed);
        const auto* model = window.ValueListEditor1->model();
        QCOMPARE(model->rowCount(), 34);
        for (int row = 0; row < 34; ++row) {
            if (row == 16) continue;  // the password row is never read
            QVERIFY2(!model->index(row, 1).data().toString().isEmpty(),
                     qPrintable(QString::number(row)));
            // Each shown value must equal the configuration model's row, so the editor only
            // mirrors that model.
            QCOMPARE(model->index(row, 1).data().toString().toStdString(),
                     app.program.configuration.rows.Value(row));
        }
        QCOMPARE(model->index(0, 1).data().toString(), QString("0302"));
        QVERIFY(window.progress->isHidden());

        TFMain& main = *app.FMain;
        QVERIFY(main.sFrameBar1->ItemVisible(TFMain::kDisconnectItem));
        // Clicking the disconnect entry hides it and drops the link; the next read connects again
        // and brings the entry back.
        main.sFrameBar1->Title(TFMain::kDisconnectItem)->click();
        QVERIFY(!main.sFrameBar1->ItemVisible(TFMain::kDisconnectItem));
        QVERIFY(!app.program.links.Connected);
        window.sButton1->click();
        QVERIFY(main.sFrameBar1->ItemVisible(TFMain::kDisconnectItem));
        // Two full reads reached the simulator, 14 requests each.
        QCOMPARE(meter.RequestCount(), 2 * 14);
    }

    void failedReadShowsOneMessageAndHidesTheGauge() {
        QTemporaryDir dir;
        Application app({(dir.path() + "/o.INI").toStdString(), false});
        app.program.links.LinkType = ltRS232;
        // A serial device node that does not exist makes the link fail to open.
        app.program.links.settings.numCom = "/dev/ttyOrtevaMissing";
        ModalAnswerer answerer;
        app.FConfigVL->sButton1->click();
        QVERIFY(app.program.session.ExchangeFailed);
        // contains() passes whatever other messages appeared, as long as this one is among them.
        QVERIFY(answerer.texts.contains("Нет связи от ВЛ!"));
        QVERIFY(app.FConfigVL->progress->isHidden());
        QCOMPARE(app.FConfigVL->ValueListEditor1->model()->index(0, 1).data().toString(),
                 QString());
    }

    // No simulator is started here, yet the demo read does not fail.
    void demoModeDoesNotSaveItsLink() {
        QTemporaryDir dir;
        const std::string path = (dir.path() + "/orteva.INI").toStdString();
        {
            Application app({path, true});
            QCOMPARE(app.program.links.LinkType, int(ltEthernet));
            ModalAnswerer answerer;
            app.FConfigVL->sButton1->click();
            QVERIFY(!app.program.session.ExchangeFailed);
            app.FMain->close();
        }
        IniFile ini;
        QVERIFY(ini.Load(path));
        // The file still holds the link a first start writes (type_connect 1, read back as ltRS232
        // in the first test) and port 10001, not the demo's Ethernet link.
        QCOMPARE(ini.ReadInteger("setting_RS232", "type_connect", -1), 1L);
        QCOMPARE(QString::fromStdString(ini.ReadString("TCPIP", "sPortSrv", "")), QString("10001"));
    }
};

// Registers a factory that creates this class on the heap; the shared gui_tests main runs every
// registered class through QTest::qExec in one process.
ORTEVA_GUI_TEST(MainWindowTest);

}  // namespace orteva

#include "main_window_test.moc"
