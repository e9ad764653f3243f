/*
 * Shows one key/value table in a read-only two-column table view, with the table's first row as
 * the header. A delegate paints the listed table rows bold in the tooltip colours. The view
 * repaints whenever the model reports a changed row, so values appear while a read is still
 * running.
 */
#include "gui/measurements/circuit_frame.h"

#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>

namespace orteva {

HighlightedRowsDelegate::HighlightedRowsDelegate(std::set<int> rows, QObject* parent)
    : QStyledItemDelegate(parent), rows_(std::move(rows)) {}

void HighlightedRowsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const auto* model = qobject_cast<const KeyValueModel*>(index.model());
    // Rows are matched by table row, not view row: with the title row as the header, view row 0 is
    // table row 1, so the set {1, 2} marks the first two visible rows; a cell from any other model
    // type paints normally.
    if (!model || !rows_.count(model->TableRow(index.row()))) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->fillRect(option.rect, option.palette.color(QPalette::ToolTipBase));
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(option.palette.color(QPalette::ToolTipText));
    painter->drawText(option.rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data().toString());
    painter->restore();
}

CircuitValueFrame::CircuitValueFrame(KeyValueTable& table, std::set<int> highlightedRows,
                                     int captionWidth, int valueWidth, QWidget* parent)
    : QFrame(parent) {
    // true makes table row 0 the header; nullptr as the predicate leaves every cell read-only.
    model = new KeyValueModel(table, nullptr, true, this);
    ValueListEditor1 = new QTableView;
    ValueListEditor1->setModel(model);
    ValueListEditor1->setItemDelegate(
        new HighlightedRowsDelegate(std::move(highlightedRows), ValueListEditor1));
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditor1->setShowGrid(true);
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ValueListEditor1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    ValueListEditor1->setColumnWidth(0, captionWidth);
    ValueListEditor1->setColumnWidth(1, valueWidth);
    ValueListEditor1->setWordWrap(false);
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    model->onRowChanged = [this] { ValueListEditor1->viewport()->repaint(); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ValueListEditor1);
}

}  // namespace orteva
