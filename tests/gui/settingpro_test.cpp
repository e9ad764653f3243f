// The program settings window and the named looks: preview and "Отмена", the switches kept
// for a later "ОК", the caption rules, the decimals box.

#include "gui/app/settingpro.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <memory>
#include <set>
#include <tuple>

#include "../unit/recording_ui.h"
#include "core/meter_program.h"
#include "gui/app/themes.h"
#include "gui_test_registry.h"

namespace orteva {
namespace {

// Reads the application palette's Window colour, used to tell one applied look from another.
QRgb WindowColour() { return QApplication::palette().color(QPalette::Window).rgb(); }

// Every slot starts and ends with the plain look, because all GUI test classes share one process
// and one application palette. init() resets the recorder by assignment and rebuilds the program
// on it.
class ProgramSettingsWindowTest : public QObject {
    Q_OBJECT

    RecordingUi ui;
    std::unique_ptr<MeterProgram> program;

  private slots:
    void init() {
        ApplyTheme(NoThemeName);
        ui = RecordingUi{};
        program = std::make_unique<MeterProgram>(ui);
    }
    void cleanup() { ApplyTheme(NoThemeName); }

    // Each named theme must change the palette, and the (Window, Button, Highlight) triples must
    // differ from theme to theme, hence one set entry per theme except the plain one.
    void everyThemeHasALookOfItsOwnAndUnknownNamesArePlain() {
        const QPalette plain = QApplication::palette();
        const QString plainStyle = QApplication::style()->name();
        std::set<std::tuple<QRgb, QRgb, QRgb>> looks;
        for (const std::string& name : ThemeNames) {
            if (name == NoThemeName) continue;
            ApplyTheme(name);
            QCOMPARE(CurrentThemeName(), name);
            const QPalette p = QApplication::palette();
            QVERIFY2(p != plain, name.c_str());
            looks.insert({p.color(QPalette::Window).rgb(), p.color(QPalette::Button).rgb(),
                          p.color(QPalette::Highlight).rgb()});
            // Disabled text must not look like enabled text.
            QVERIFY2(p.color(QPalette::Disabled, QPalette::WindowText) !=
                         p.color(QPalette::Active, QPalette::WindowText),
                     name.c_str());
        }
        QCOMPARE(looks.size(), ThemeNames.size() - 1);

        // "iOS4" is applied first in each case, so every reset starts from a themed state.
        // NoThemeName, an unknown name and the empty string must each restore the plain palette,
        // the original style and an empty style sheet.
        for (const std::string& name : {NoThemeName, std::string("Windows 95"), std::string()}) {
            ApplyTheme("iOS4");
            ApplyTheme(name);
            QCOMPARE(CurrentThemeName(), NoThemeName);
            QVERIFY(QApplication::palette() == plain);
            QCOMPARE(QApplication::style()->name(), plainStyle);
            QVERIFY(qApp->styleSheet().isEmpty());
        }
    }

    // The window only reads the stored settings: the box shows the theme's text, the edit shows
    // the decimals, and the four check boxes follow clock, daylight, password and mask in that
    // order, with captions as they stand.
    void windowShowsTheSettings() {
        ProgramSettings& s = program->settings;
        s.themeName = "XPLuna";
        s.themeIndex = 9;
        s.decimals = 5;
        s.setMeterClock = false;
        s.changePassword = true;
        s.writeDaylightSaving = true;
        s.readArchivesByMask = true;
        TFSettingPro window(*program);
        QCOMPARE(window.windowTitle(), QString("Настройки программы"));
        QCOMPARE(window.sComboBox1->count(), 12);
        QCOMPARE(window.sComboBox1->currentText(), QString("XPLuna"));
        QCOMPARE(window.sEdit1->text(), QString("5"));
        QVERIFY(!window.sCheckBox1->isChecked());
        QVERIFY(window.sCheckBox2->isChecked());
        QVERIFY(window.sCheckBox3->isChecked());
        QVERIFY(window.sCheckBox4->isChecked());
        QCOMPARE(window.sCheckBox1->text(), QString("Синхронизация времени прибора с ПК "));
        QCOMPARE(window.sCheckBox2->text(), QString("Переход на летнее\\зимнее время"));
        QCOMPARE(window.sCheckBox3->text(), QString("Измениение пароля "));
        QCOMPARE(window.sCheckBox4->text(), QString("Чтение архивов по маске"));
        QCOMPARE(CurrentThemeName(), NoThemeName);  // building the window applies nothing
        // GSM initialisation is not in this version: shown, but it cannot be clicked.
        window.show();
        QVERIFY(window.sLabelGsm->isVisible());
        QVERIFY(!window.sLabelGsm->isEnabled());
        QVERIFY(!window.ImageGsm->isEnabled());
    }

    // Choosing an entry in the theme box applies it at once as a preview. Cancel, or the close
    // box, reapplies the stored theme and leaves the stored name and index untouched.
    void cancelBringsBackTheStoredTheme() {
        program->settings.themeName = "Office2007 Black";
        program->settings.themeIndex = 5;
        ApplyTheme(program->settings.themeName);
        const QRgb themed = WindowColour();
        TFSettingPro window(*program);
        window.show();

        window.sComboBox1->setCurrentIndex(0);  // "<нет>", tried out at once
        QCOMPARE(CurrentThemeName(), NoThemeName);
        QVERIFY(WindowColour() != themed);
        window.sButton2->click();
        QCOMPARE(CurrentThemeName(), std::string("Office2007 Black"));
        QCOMPARE(WindowColour(), themed);
        QCOMPARE(program->settings.themeName, std::string("Office2007 Black"));
        QCOMPARE(program->settings.themeIndex, 5);
        QVERIFY(!window.isVisible());

        // The close box undoes a preview the same way.
        window.show();
        window.sComboBox1->setCurrentText("Vista");
        QCOMPARE(CurrentThemeName(), std::string("Vista"));
        window.close();
        QCOMPARE(CurrentThemeName(), std::string("Office2007 Black"));
    }

    // OK works without the window being shown: it stores the chosen name with its box index
    // ("<нет>" is 0, "MacOS2" is 3), applies that theme and accepts the dialog.
    void okStoresTheTheme() {
        TFSettingPro window(*program);
        window.sComboBox1->setCurrentIndex(0);
        window.sButton1->click();
        QCOMPARE(program->settings.themeName, NoThemeName);
        QCOMPARE(program->settings.themeIndex, 0);
        QCOMPARE(window.result(), int(QDialog::Accepted));

        window.sComboBox1->setCurrentText("MacOS2");
        window.sButton1->click();
        QCOMPARE(program->settings.themeName, std::string("MacOS2"));
        QCOMPARE(program->settings.themeIndex, 3);
        QCOMPARE(CurrentThemeName(), std::string("MacOS2"));
    }

    // Each click adds "вкл" or "выкл" to the clock caption. Cancel stores nothing, but the box
    // keeps its new state, so a later OK stores the unchecked clock switch.
    void cancelKeepsTheBoxesForALaterOk() {
        TFSettingPro window(*program);
        window.show();
        QVERIFY(program->settings.setMeterClock);
        window.sCheckBox1->click();
        QCOMPARE(window.sCheckBox1->text(), QString("Синхронизация времени прибора с ПК выкл"));
        window.sButton2->click();
        QVERIFY(program->settings.setMeterClock);
        QVERIFY(!window.sCheckBox1->isChecked());

        window.show();
        window.sButton1->click();
        QVERIFY(!program->settings.setMeterClock);
        window.sCheckBox1->click();
        QCOMPARE(window.sCheckBox1->text(), QString("Синхронизация времени прибора с ПК вкл"));
    }

    // The password box's caption follows its own state when it or the mask box is clicked.
    void passwordCaptionFollowsThePasswordBox() {
        // The password switch starts on, so clicking the mask box writes "вкл" to the password
        // caption; after the password box turns it off, a second mask click keeps "выкл". The
        // stored values after OK match one click on each of the password and daylight boxes and
        // two on the mask box.
        TFSettingPro window(*program);
        window.show();
        window.sCheckBox4->click();
        QCOMPARE(window.sCheckBox3->text(), QString("Измениение пароля вкл"));
        window.sCheckBox3->click();
        QCOMPARE(window.sCheckBox3->text(), QString("Измениение пароля выкл"));
        window.sCheckBox4->click();
        QCOMPARE(window.sCheckBox3->text(), QString("Измениение пароля выкл"));
        window.sCheckBox2->click();  // the daylight box leaves it alone
        QCOMPARE(window.sCheckBox3->text(), QString("Измениение пароля выкл"));
        window.sButton1->click();
        QVERIFY(!program->settings.changePassword);
        QVERIFY(!program->settings.readArchivesByMask);
        QVERIFY(program->settings.writeDaylightSaving);
    }

    // The edit accepts one digit only: letters, commas and minus signs are refused, "78" keeps
    // only the 7, and after Backspace "x0" leaves "0", which OK stores as zero decimals.
    void decimalsBoxTakesOneDigit() {
        TFSettingPro window(*program);
        window.show();
        window.sEdit1->clear();
        QTest::keyClicks(window.sEdit1, "a,-");
        QCOMPARE(window.sEdit1->text(), QString());
        QTest::keyClicks(window.sEdit1, "78");
        QCOMPARE(window.sEdit1->text(), QString("7"));
        QTest::keyClick(window.sEdit1, Qt::Key_Backspace);
        QTest::keyClicks(window.sEdit1, "x0");
        QCOMPARE(window.sEdit1->text(), QString("0"));
        window.sButton1->click();
        QCOMPARE(program->settings.decimals, 0);
    }

    // An empty decimals box is refused before anything, the theme included, is stored.
    void emptyDecimalsBoxAppliesNothing() {
        // The theme choice and the clock click wait behind the empty box. OK reports one error and
        // keeps the window open with every stored value still at its default; once a digit is
        // typed, the next OK stores the theme, the decimals and the clock switch together.
        TFSettingPro window(*program);
        window.show();
        window.sComboBox1->setCurrentText("MacMetal");
        window.sCheckBox1->click();
        window.sEdit1->clear();
        window.sButton1->click();
        QCOMPARE(ui.messages.size(), size_t(1));
        QCOMPARE(ui.messages[0].caption, std::string("Ошибка!"));
        QCOMPARE(ui.messages[0].text,
                 std::string("Количество знаков после запятой должно быть числом от 0 до 9."));
        QVERIFY(window.isVisible());
        const ProgramSettings defaults;
        QCOMPARE(program->settings.themeName, defaults.themeName);
        QCOMPARE(program->settings.themeIndex, defaults.themeIndex);
        QCOMPARE(program->settings.decimals, defaults.decimals);
        QVERIFY(program->settings.setMeterClock);

        QTest::keyClicks(window.sEdit1, "2");
        window.sButton1->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(program->settings.themeName, std::string("MacMetal"));
        QCOMPARE(program->settings.decimals, 2);
        QVERIFY(!program->settings.setMeterClock);
    }
};

// Registers this class with the shared gui_tests runner.
ORTEVA_GUI_TEST(ProgramSettingsWindowTest);

}  // namespace
}  // namespace orteva

#include "settingpro_test.moc"
