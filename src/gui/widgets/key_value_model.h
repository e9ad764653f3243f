#pragma once
// A Qt item model over a core key/value table: the key column and the value column. The
// core table is the one truth; edits go back into it and its changes repaint the view.

#include <QAbstractTableModel>
#include <functional>

#include "core/ui/view_models.h"

namespace orteva {

class KeyValueModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // `editable` tells which value rows the user may edit. With `titleRow`, row 0 of the
    // table is the header and the model's rows are the table's rows 1 to n.
    KeyValueModel(KeyValueTable& table, std::function<bool(int row)> editable,
                  bool titleRow = false, QObject* parent = nullptr);
    ~KeyValueModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The table row a model row shows.
    int TableRow(int modelRow) const { return modelRow + firstRow_; }

    // Called after a row changed, so that the view can paint at once, mid-read.
    std::function<void()> onRowChanged;

  private:
    KeyValueTable& table_;
    std::function<bool(int)> editable_;
    int firstRow_;
};

}  // namespace orteva
