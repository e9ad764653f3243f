/*
 * Presents a key/value table as two columns, key then value, optionally using table row 0 as the
 * horizontal header, so that view row r stands for table row r+1. The table's change callback
 * becomes header or data change signals plus the onRowChanged hook. Only column 1 accepts edits,
 * and only where the editable predicate allows them.
 */
#include "gui/widgets/key_value_model.h"

namespace orteva {

KeyValueModel::KeyValueModel(KeyValueTable& table, std::function<bool(int row)> editable,
                             bool titleRow, QObject* parent)
    : QAbstractTableModel(parent),
      table_(table),
      editable_(std::move(editable)),
      firstRow_(titleRow ? 1 : 0) {
    table_.onChanged = [this](int row) {
        // A change to the title row refreshes both header sections; with no title row firstRow_ is
        // 0, so no row falls below it.
        if (row < firstRow_)
            emit headerDataChanged(Qt::Horizontal, 0, 1);
        else
            emit dataChanged(index(row - firstRow_, 0), index(row - firstRow_, 1));
        if (onRowChanged) onRowChanged();
    };
}

KeyValueModel::~KeyValueModel() { table_.onChanged = nullptr; }

int KeyValueModel::rowCount(const QModelIndex& parent) const {
    // With a title row, a table of 5 rows shows 4.
    return parent.isValid() ? 0 : table_.RowCount() - firstRow_;
}

int KeyValueModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant KeyValueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const int row = TableRow(index.row());
    return QString::fromStdString(index.column() == 0 ? table_.Key(row) : table_.Value(row));
}

bool KeyValueModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole) return false;
    table_.SetValue(TableRow(index.row()), value.toString().toStdString());
    return true;
}

Qt::ItemFlags KeyValueModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 1 && editable_ && editable_(TableRow(index.row())))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant KeyValueModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (firstRow_ == 0 || orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(section == 0 ? table_.Key(0) : table_.Value(0));
}

}  // namespace orteva
