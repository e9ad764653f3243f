/*
 * Builds the program-settings dialog and moves values between its widgets and program_.settings.
 * The constructor builds three groups and fills them from the settings with ShowSettings before
 * any signal is connected. It then fixes the size and paints the side band to the final height.
 * Choosing a theme applies it at once as a preview. OK checks the decimals digit before writing
 * anything, while Cancel or closing re-applies the stored theme to undo the preview.
 */
#include "gui/app/settingpro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/meter_program.h"
#include "core/text/number_text.h"
#include "core/ui/user_interface.h"
#include "gui/app/themes.h"
#include "gui/widgets/pictures.h"

namespace orteva {
namespace {

const char kClockCaption[] = "Синхронизация времени прибора с ПК ";
const char kClockOn[] = "Синхронизация времени прибора с ПК вкл";
const char kClockOff[] = "Синхронизация времени прибора с ПК выкл";
const char kDaylightCaption[] = "Переход на летнее\\зимнее время";
const char kPasswordCaption[] = "Измениение пароля ";
const char kPasswordOn[] = "Измениение пароля вкл";
const char kPasswordOff[] = "Измениение пароля выкл";
const char kMaskCaption[] = "Чтение архивов по маске";
const char kDecimalsMessage[] = "Количество знаков после запятой должно быть числом от 0 до 9.";

// The band down the window's left side: a gradient with the program's logo at its top.
constexpr int kBandWidth = 76;

// Painted for one height, and called once the size is fixed, so the gradient spans the whole band;
// the 56-pixel logo sits 12 pixels down and (76 - 56) / 2 = 10 pixels in.
QPixmap SideBand(int height) {
    QPixmap band(kBandWidth, height);
    QPainter painter(&band);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, QColor(0x2f, 0x5f, 0xa8));
    fill.setColorAt(1, QColor(0xa8, 0xc8, 0xee));
    painter.fillRect(band.rect(), fill);
    painter.drawPixmap((kBandWidth - 56) / 2, 12, DrawLogo(56));
    return band;
}

}  // namespace

TFSettingPro::TFSettingPro(MeterProgram& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      program_(program) {
    setWindowTitle(QStringLiteral("Настройки программы"));

    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, 10, 0);
    // A fixed-width first column; its pixmap is set at the end of the constructor, once the height
    // is known.
    auto* band = new QLabel(this);
    band->setFixedWidth(kBandWidth);
    band->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window->addWidget(band);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 10, 0, 10);
    window->addLayout(column, 1);

    BuildAppearanceGroup();
    BuildModemGroup();
    BuildOtherGroup();
    column->addWidget(sGroupBox1);
    column->addWidget(sGroupBox2);
    column->addWidget(sGroupBox3);
    column->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    sButton1 = new QPushButton(QStringLiteral("ОК"), this);
    sButton1->setDefault(true);
    sButton2 = new QPushButton(QStringLiteral("Отмена"), this);
    buttons->addWidget(sButton1);
    buttons->addWidget(sButton2);
    column->addLayout(buttons);

    // Run before the connects, so filling in the theme and check boxes neither applies a theme nor
    // changes a caption.
    ShowSettings();
    // Each theme choice is applied at once as a preview; reject undoes it.
    connect(sComboBox1, &QComboBox::currentIndexChanged, this, &TFSettingPro::sComboBox1Change);
    // clicked fires only on user clicks, not on setChecked, so sCheckBox1 keeps its plain caption
    // until the first click, then shows the вкл or выкл form.
    connect(sCheckBox1, &QCheckBox::clicked, this, &TFSettingPro::sCheckBox1Click);
    connect(sCheckBox3, &QCheckBox::clicked, this, &TFSettingPro::ShowPasswordCaption);
    connect(sCheckBox4, &QCheckBox::clicked, this, &TFSettingPro::ShowPasswordCaption);
    connect(sButton1, &QPushButton::clicked, this, &TFSettingPro::sButton1Click);
    connect(sButton2, &QPushButton::clicked, this, &TFSettingPro::reject);

    // The size is fixed to the content's hint, and the band is painted only after that, at the
    // dialog's final height.
    adjustSize();
    setFixedSize(sizeHint());
    band->setPixmap(SideBand(height()));
}

void TFSettingPro::BuildAppearanceGroup() {
    sGroupBox1 = new QGroupBox(QStringLiteral("Внешний вид"), this);
    auto* group = new QVBoxLayout(sGroupBox1);
    group->addWidget(
        new QLabel(QStringLiteral("Настройка внешнего вида программы, выбор темы:"), sGroupBox1));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Тема:"), sGroupBox1));
    sComboBox1 = new QComboBox(sGroupBox1);
    // The list order gives the indexes that are stored as themeIndex.
    for (const std::string& name : ThemeNames) sComboBox1->addItem(QString::fromStdString(name));
    row->addWidget(sComboBox1, 1);
    group->addLayout(row);
}

void TFSettingPro::BuildModemGroup() {
    sGroupBox2 = new QGroupBox(QStringLiteral("Конфигурирование модемов "), this);
    auto* group = new QHBoxLayout(sGroupBox2);
    ImageGsm = new LinkLabel(QString(), sGroupBox2);
    ImageGsm->setPixmap(DrawPicture(Picture::Modem, 40));
    group->addWidget(ImageGsm, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    sLabelGsm = new LinkLabel(QStringLiteral("Инициализация GSM модемов"), sGroupBox2);
    QFont bold = sLabelGsm->font();
    bold.setBold(true);
    sLabelGsm->setFont(bold);
    sLabelGsm->SetHoverUnderline(true);
    text->addWidget(sLabelGsm);
    for (const char* line : {"Проводит первичную инициализацию GSM модемов",
                             "подключаемых к теплосчетчику ВЛ-3, а также",
                             "инициализацию модема для подключения к ПК"})
        text->addWidget(new QLabel(QString::fromUtf8(line), sGroupBox2));
    group->addLayout(text, 1);
    // The GSM initialisation window is not part of this version: the entry is shown, and
    // disabled so that a click is never silently lost.
    sLabelGsm->setEnabled(false);
    ImageGsm->setEnabled(false);
    sGroupBox2->setToolTip(
        QStringLiteral("Инициализация GSM модемов будет доступна в следующей версии программы."));
}

void TFSettingPro::BuildOtherGroup() {
    sGroupBox3 = new QGroupBox(QStringLiteral("Другие настройки"), this);
    auto* group = new QVBoxLayout(sGroupBox3);
    sCheckBox1 = new QCheckBox(QString::fromUtf8(kClockCaption), sGroupBox3);
    sCheckBox2 = new QCheckBox(QString::fromUtf8(kDaylightCaption), sGroupBox3);
    sCheckBox3 = new QCheckBox(QString::fromUtf8(kPasswordCaption), sGroupBox3);
    sCheckBox4 = new QCheckBox(QString::fromUtf8(kMaskCaption), sGroupBox3);
    for (QCheckBox* box : {sCheckBox1, sCheckBox2, sCheckBox3, sCheckBox4}) group->addWidget(box);
    auto* row = new QHBoxLayout;
    sEdit1 = new QLineEdit(sGroupBox3);
    // One character, and the validator accepts only a digit, so the field holds 0 to 9 or nothing;
    // an empty field is left to the check in sButton1Click.
    sEdit1->setMaxLength(1);
    sEdit1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]")), sEdit1));
    sEdit1->setFixedWidth(28);
    sEdit1->setAlignment(Qt::AlignCenter);
    row->addWidget(sEdit1);
    row->addWidget(new QLabel(QStringLiteral("Количество знаков после запятой"), sGroupBox3), 1);
    group->addLayout(row);
}

void TFSettingPro::ShowSettings() {
    const ProgramSettings& s = program_.settings;
    // A position outside the list (an edited settings file) falls back to the stored name.
    const int index = s.themeIndex >= 0 && s.themeIndex < sComboBox1->count()
                          ? s.themeIndex
                          : sComboBox1->findText(QString::fromStdString(s.themeName));
    // Example: themeIndex 7 with five themes is out of range, so the stored name is searched; if
    // that is missing too, findText gives -1 and the first theme is selected.
    sComboBox1->setCurrentIndex(index < 0 ? 0 : index);
    sEdit1->setText(QString::number(s.decimals));
    sCheckBox1->setChecked(s.setMeterClock);
    sCheckBox3->setChecked(s.changePassword);
    sCheckBox2->setChecked(s.writeDaylightSaving);
    sCheckBox4->setChecked(s.readArchivesByMask);
}

// The item's text, not its index, is taken as the theme name.
void TFSettingPro::sComboBox1Change() { ApplyTheme(sComboBox1->currentText().toStdString()); }

void TFSettingPro::sCheckBox1Click() {
    sCheckBox1->setText(QString::fromUtf8(sCheckBox1->isChecked() ? kClockOn : kClockOff));
}

void TFSettingPro::ShowPasswordCaption() {
    sCheckBox3->setText(QString::fromUtf8(sCheckBox3->isChecked() ? kPasswordOn : kPasswordOff));
}

void TFSettingPro::sButton1Click() {
    // Checked before anything is applied, so a refusal leaves theme and switches alone.
    const auto decimals = ParseDecimal(sEdit1->text().toStdString());
    // Example: "7" passes and is stored as 7; a failed parse or a value outside 0..9 shows the
    // warning, puts the focus back on the field and keeps the dialog open.
    if (!decimals || *decimals < 0 || *decimals > 9) {
        program_.ui.ShowMessage("Ошибка!", kDecimalsMessage, MessageIcon::Warning);
        sEdit1->setFocus();
        return;
    }
    ProgramSettings& s = program_.settings;
    const std::string theme = sComboBox1->currentText().toStdString();
    // Applied again, so CurrentThemeName reports this choice when it is read below.
    ApplyTheme(theme);
    // NoThemeName is stored as it is; any other choice stores the name the theme code reports as
    // current, not the combo text.
    s.themeName = theme == NoThemeName ? NoThemeName : CurrentThemeName();
    // The index is stored as well; ShowSettings prefers it and falls back to the name.
    s.themeIndex = sComboBox1->currentIndex();
    s.decimals = static_cast<int>(*decimals);
    s.setMeterClock = sCheckBox1->isChecked();
    s.changePassword = sCheckBox3->isChecked();
    s.writeDaylightSaving = sCheckBox2->isChecked();
    s.readArchivesByMask = sCheckBox4->isChecked();
    // accept, unlike reject, leaves the applied theme in place.
    accept();
}

// Отмена, Escape and the close button all end here; only the theme is restored, while the other
// widgets keep what was entered.
void TFSettingPro::reject() {
    ApplyTheme(program_.settings.themeName);
    QDialog::reject();
}

}  // namespace orteva
