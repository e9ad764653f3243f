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
    // `editable` tells which value rows the user may edit.
    KeyValueModel(KeyValueTable& table, std::function<bool(int row)> editable,
                  QObject* parent = nullptr);
    ~KeyValueModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Called after a row changed, so that the view can paint at once, mid-read.
    std::function<void()> onRowChanged;

private:
    KeyValueTable& table_;
    std::function<bool(int)> editable_;
};

}  // namespace orteva
