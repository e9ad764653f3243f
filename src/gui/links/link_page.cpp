/*
 * Lays out, from top to bottom, the part that every link page shares: the address strip, a rule,
 * an optional bold heading, a two-column grid that AddList and AddEdit extend by one row per call,
 * a stretch, and the two buttons. "ОК" calls the subclass's Apply and emits applied only when
 * Apply returns true, while "Отмена" emits cancelled directly. All the Check helpers go through
 * CheckRange, which parses decimal text against inclusive bounds and, when the text is wrong,
 * warns through the program's user interface and selects the field's text. Text and ShowEntry
 * convert between the controls and the stored values.
 */
#include "gui/links/link_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <climits>

#include "core/meter_program.h"
#include "core/text/number_text.h"
#include "core/ui/user_interface.h"

namespace orteva {
namespace {

const char kError[] = "Ошибка!";
const char kAddressMessage[] = "Сетевой адрес должен быть числом от 0 до 255.";
const char kSpeedMessage[] = "Скорость должна быть целым положительным числом (бит/с).";
const char kTimeoutMessage[] = "Время ожидания ответа должно быть целым положительным числом (мс).";
const char kTcpPortMessage[] = "Удаленный порт должен быть числом от 1 до 65535.";

}  // namespace

LinkPage::LinkPage(MeterProgram& program, const QString& heading, QWidget* parent)
    : QWidget(parent), program_(program) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(10, 8, 10, 10);

    auto* strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("Сетевой адрес:"), this));
    // Starts as "0", which passes CheckAddress, until FillLinkPages puts the session address here.
    adres_dev = new QLineEdit(QStringLiteral("0"), this);
    adres_dev->setObjectName(QStringLiteral("adres_dev"));
    adres_dev->setFixedWidth(60);
    strip->addWidget(adres_dev);
    strip->addStretch(1);
    page->addLayout(strip);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    page->addWidget(rule);

    if (!heading.isEmpty()) {
        auto* title = new QLabel(heading, this);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        page->addWidget(title);
    }

    fields_ = new QGridLayout;
    // Column 1 holds the controls, so they take whatever width the labels in column 0 leave.
    fields_->setColumnStretch(1, 1);
    page->addLayout(fields_);
    page->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    sButton1 = new QPushButton(QStringLiteral("ОК"), this);
    sButton1->setObjectName(QStringLiteral("sButton1"));
    sButton1->setDefault(true);  // Enter on the page shown presses its "ОК"
    sButton2 = new QPushButton(QStringLiteral("Отмена"), this);
    sButton2->setObjectName(QStringLiteral("sButton2"));
    buttons->addWidget(sButton1);
    buttons->addWidget(sButton2);
    page->addLayout(buttons);

    connect(sButton1, &QPushButton::clicked, this, &LinkPage::sButton1Click);
    connect(sButton2, &QPushButton::clicked, this, &LinkPage::cancelled);
}

void LinkPage::sButton1Click() {
    if (Apply()) emit applied();
}

int LinkPage::ChosenIndex(const QComboBox* box) {
    // The box's current text is matched against its entries, so a hand-typed text equal to an
    // entry counts as that entry; with duplicate entries, the first one wins.
    return box->findText(box->currentText(), Qt::MatchExactly);
}

void LinkPage::ShowEntry(QComboBox* box, int index, const QString& typedText) {
    if (index >= 0 && index < box->count()) {
        box->setCurrentIndex(index);
        return;
    }
    // Index -1 leaves no entry chosen. Only an editable box can then show typedText.
    box->setCurrentIndex(-1);
    if (box->isEditable()) box->setEditText(typedText);
}

QComboBox* LinkPage::AddList(const QString& label, const QStringList& entries) {
    auto* box = new QComboBox(this);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // typed text is a value, not a new entry
    box->addItems(entries);
    // Each call puts its label and control on a new row below the rows already used.
    const int row = fields_->rowCount();
    fields_->addWidget(new QLabel(label, this), row, 0);
    fields_->addWidget(box, row, 1);
    return box;
}

QLineEdit* LinkPage::AddEdit(const QString& label, const QString& designText) {
    auto* edit = new QLineEdit(designText, this);
    const int row = fields_->rowCount();
    fields_->addWidget(new QLabel(label, this), row, 0);
    fields_->addWidget(edit, row, 1);
    return edit;
}

std::optional<int> LinkPage::CheckRange(const QString& text, long minimum, long maximum,
                                        const char* message, QWidget* field) {
    // Compared as a long against inclusive bounds: for an address, "255" passes while "256" and
    // "-1" fail. The cast to int keeps the value because every maximum passed here is at most
    // INT_MAX.
    const auto value = ParseDecimal(text.toStdString());
    if (value && *value >= minimum && *value <= maximum) return static_cast<int>(*value);
    // The warning comes first, and then focus and selection move to the wrong field, so the user
    // can type over it at once.
    program_.ui.ShowMessage(kError, message, MessageIcon::Warning);
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    // A combo box's text is selected only when the box is editable, because only then does it have
    // a line edit.
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->selectAll();
    return std::nullopt;
}

std::optional<int> LinkPage::CheckAddress() {
    return CheckRange(adres_dev->text(), 0, 255, kAddressMessage, adres_dev);
}

std::optional<int> LinkPage::CheckSpeed(QComboBox* field) {
    // Reads currentText, so a chosen entry and a hand-typed speed are checked the same way.
    return CheckRange(field->currentText(), 1, INT_MAX, kSpeedMessage, field);
}

std::optional<int> LinkPage::CheckTimeout(QLineEdit* field) {
    return CheckRange(field->text(), 1, INT_MAX, kTimeoutMessage, field);
}

std::optional<int> LinkPage::CheckTcpPort(QLineEdit* field) {
    // Port 0 is rejected, and so is anything above 65535.
    return CheckRange(field->text(), 1, 65535, kTcpPortMessage, field);
}

void LinkPage::StoreAddress() {
    // Stores the text as typed. Apply calls CheckAddress before it calls this method.
    program_.session.AddressText = Text(adres_dev);
    program_.session.RecomputeNetworkAddress();
}

std::string LinkPage::Text(const QComboBox* box) { return box->currentText().toStdString(); }

std::string LinkPage::Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace orteva
