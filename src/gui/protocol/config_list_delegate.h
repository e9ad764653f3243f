#pragma once
// Editing and painting of the configuration list: pick lists chosen by the row's key,
// the typed-key rules of each row, and even rows painted in the tooltip colour.

#include <QStyledItemDelegate>

namespace orteva {

class ConfigListDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The choices of a row's pick list, by its key text; empty for rows without one.
    static QStringList PickList(const QString& key);
    // Whether a typed key is taken in `row` while its cell holds `text`.
    static bool AcceptsKey(int row, const QString& text, int key, const QString& keyText);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};

}  // namespace orteva
