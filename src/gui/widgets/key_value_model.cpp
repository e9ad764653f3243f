#include "gui/widgets/key_value_model.h"

namespace orteva {

KeyValueModel::KeyValueModel(KeyValueTable& table, std::function<bool(int row)> editable,
                             QObject* parent)
    : QAbstractTableModel(parent), table_(table), editable_(std::move(editable)) {
    table_.onChanged = [this](int row) {
        emit dataChanged(index(row, 0), index(row, 1));
        if (onRowChanged) onRowChanged();
    };
}

KeyValueModel::~KeyValueModel() { table_.onChanged = nullptr; }

int KeyValueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.RowCount();
}

int KeyValueModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant KeyValueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const std::string& text =
        index.column() == 0 ? table_.Key(index.row()) : table_.Value(index.row());
    return QString::fromStdString(text);
}

bool KeyValueModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole) return false;
    table_.SetValue(index.row(), value.toString().toStdString());
    return true;
}

Qt::ItemFlags KeyValueModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 1 && editable_ && editable_(index.row())) f |= Qt::ItemIsEditable;
    return f;
}

}  // namespace orteva
