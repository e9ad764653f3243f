/*
 * Decides how each configuration row is edited and drawn. createEditor uses a combo box when the
 * row's key text has a pick list and a line edit otherwise, tags the editor with its row and
 * installs this delegate as the editor's event filter. eventFilter then checks each typing key
 * against AcceptsKey for that row. setEditorData and setModelData move text between the model's
 * edit role and the editor, and paint gives even view rows the tooltip colours.
 */
#include "gui/protocol/config_list_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "core/measurements/reference_tables.h"
#include "core/protocol/configuration_reader.h"

namespace orteva {
namespace {

QStringList ToQt(const TextTable& table) {
    QStringList list;
    for (const std::string& text : table) list << QString::fromStdString(text);
    return list;
}

constexpr int kMaxTextLength = 8;  // user identifier and password

bool IsTextRow(int row) { return row == kRowUserId || row == kRowPassword; }
bool IsInterfaceRow(int row) { return row >= kRowInterfaceType && row <= kRowStopBits; }

// The row an editor belongs to, kept on the editor itself.
int RowOf(const QObject* editor) { return editor->property("configRow").toInt(); }

QString EditorText(QObject* editor) {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->currentText();
    return {};
}

}  // namespace

QStringList ConfigListDelegate::PickList(const QString& key) {
    if (key == "тип интерфейса") return ToQt(InterfaceTypeNames);
    if (key == "скорость обмена") return ToQt(BaudRateNames);
    if (key == "вид паритета") return ToQt(ParityNames);
    if (key == "число стоп бит") return {"1", "2"};
    if (key == "переход на летнее время") return ToQt(OnOffNames);
    return {};
}

// Text rows take Backspace always and other keys only while fewer than 8 characters are held, so
// with "abcdefgh" a ninth letter is refused. The network address takes digits and Backspace.
// Interface rows take any printable key but refuse Backspace. Every other row refuses all typing.
bool ConfigListDelegate::AcceptsKey(int row, const QString& text, int key, const QString& keyText) {
    const bool backspace = key == Qt::Key_Backspace;
    if (IsTextRow(row)) return backspace || text.size() < kMaxTextLength;
    if (row == kRowNetworkAddress)
        return backspace || (keyText.size() == 1 && keyText[0] >= '0' && keyText[0] <= '9');
    if (IsInterfaceRow(row)) return !backspace;
    return false;
}

QWidget* ConfigListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    const int row = index.row();
    // The choices come from the key text in column 0 of the same row, so a row's pick list follows
    // its caption, not its number.
    const QStringList choices = PickList(index.siblingAtColumn(0).data().toString());
    QWidget* editor;
    if (!choices.isEmpty()) {
        auto* combo = new QComboBox(parent);
        combo->addItems(choices);
        // Interface rows also take typed text; the daylight-saving row only its two choices.
        combo->setEditable(IsInterfaceRow(row));
        editor = combo;
        // An editable combo has its own line edit that receives the key presses, so it gets the
        // same row tag and filter; the non-editable daylight-saving combo has no line edit.
        if (QLineEdit* typed = combo->lineEdit()) {
            typed->setProperty("configRow", row);
            typed->installEventFilter(const_cast<ConfigListDelegate*>(this));
        }
    } else {
        auto* line = new QLineEdit(parent);
        if (IsTextRow(row)) line->setMaxLength(kMaxTextLength);
        editor = line;
    }
    editor->setProperty("configRow", row);
    editor->installEventFilter(const_cast<ConfigListDelegate*>(this));
    return editor;
}

void ConfigListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString value = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A value not in the list leaves the first choice current; an editable combo then still
        // shows the exact value as its typed text.
        const int found = combo->findText(value);
        if (found >= 0) combo->setCurrentIndex(found);
        if (combo->isEditable()) combo->setEditText(value);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(value);
    }
}

void ConfigListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    model->setData(index, EditorText(editor), Qt::EditRole);
}

bool ConfigListDelegate::eventFilter(QObject* editor, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only keys that type something (and Backspace) are filtered; moving and
        // finishing the edit stay free.
        const bool types =
            key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text()[0].isPrint());
        // Returning true drops the key; for an editable combo the row and the current text come
        // from its line edit.
        if (types && !AcceptsKey(RowOf(editor), EditorText(editor), key->key(), key->text()))
            return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

void ConfigListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // Odd rows paint normally, selection and focus included; the even-row path below draws
    // neither.
    if (index.row() % 2 != 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Even rows: the tooltip background, the text 2 pixels in from the left and top.
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, palette.color(QPalette::ToolTipBase));
    painter->setPen(palette.color(QPalette::ToolTipText));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data().toString());
    painter->restore();
}

}  // namespace orteva
