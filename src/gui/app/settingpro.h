#pragma once
// The program settings window: the theme (tried out as soon as it is chosen), the entry to
// GSM modem initialisation, the switches of the configuration writing, reading archives by
// mask, and the decimals shown for values. Built once, after the settings are loaded.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "gui/widgets/link_label.h"

namespace orteva {

class MeterProgram;

class TFSettingPro : public QDialog {
    Q_OBJECT
  public:
    explicit TFSettingPro(MeterProgram& program, QWidget* parent = nullptr);

    // "ОК": checks the decimals box, then applies theme, decimals and switches and closes.
    void sButton1Click();
    // "Отмена", Esc and the close box: the stored theme comes back; the boxes keep what the
    // user set, for a later "ОК".
    void reject() override;

    QGroupBox* sGroupBox1;  // "Внешний вид"
    QComboBox* sComboBox1;  // the theme list
    QGroupBox* sGroupBox2;  // "Конфигурирование модемов "
    LinkLabel* sLabelGsm;   // "Инициализация GSM модемов"
    LinkLabel* ImageGsm;    // its picture
    QGroupBox* sGroupBox3;  // "Другие настройки"
    QCheckBox* sCheckBox1;  // set the meter clock from the computer
    QCheckBox* sCheckBox2;  // write the daylight-saving row
    QCheckBox* sCheckBox3;  // send the new password
    QCheckBox* sCheckBox4;  // read archives by mask
    QLineEdit* sEdit1;      // decimals, one digit
    QPushButton* sButton1;  // "ОК"
    QPushButton* sButton2;  // "Отмена"

  private:
    void BuildAppearanceGroup();
    void BuildModemGroup();
    void BuildOtherGroup();
    void ShowSettings();
    void sComboBox1Change();
    void sCheckBox1Click();
    void ShowPasswordCaption();

    MeterProgram& program_;
};

}  // namespace orteva
