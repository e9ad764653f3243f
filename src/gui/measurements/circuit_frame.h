#pragma once
// One circuit's value list in a measurement window: the title row as the header, then the
// caption/value rows; some rows highlighted in the tooltip colour and bold.

#include <QFrame>
#include <QStyledItemDelegate>
#include <QTableView>
#include <set>

#include "gui/widgets/key_value_model.h"

namespace orteva {

class HighlightedRowsDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // `rows` are table rows (the title row is 0).
    HighlightedRowsDelegate(std::set<int> rows, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    std::set<int> rows_;
};

class CircuitValueFrame : public QFrame {
    Q_OBJECT
  public:
    CircuitValueFrame(KeyValueTable& table, std::set<int> highlightedRows, int captionWidth,
                      int valueWidth, QWidget* parent = nullptr);

    QTableView* ValueListEditor1;
    KeyValueModel* model;
};

}  // namespace orteva
