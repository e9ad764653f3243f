#pragma once
// A vertical bar of titled items; an item may unfold a frame below its title. Clicking a
// title unfolds that item's frame (folding the others) and reports the click.

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

namespace orteva {

class FrameBar : public QWidget {
    Q_OBJECT
  public:
    explicit FrameBar(QWidget* parent = nullptr);

    // Adds an item; `makeFrame` builds its frame the first time the item unfolds.
    int AddItem(const QString& caption, std::function<QWidget*()> makeFrame = {});
    void SetItemVisible(int index, bool visible);
    bool ItemVisible(int index) const;
    // Unfolds the item's frame (creating it if need be) without reporting a click.
    void Unfold(int index);
    int UnfoldedItem() const { return unfolded_; }
    QWidget* Frame(int index) const { return items_.at(index).frame; }
    QToolButton* Title(int index) const { return items_.at(index).title; }
    int Count() const { return static_cast<int>(items_.size()); }

  signals:
    void itemClicked(int index);

  private:
    struct Item {
        QToolButton* title = nullptr;
        QWidget* frame = nullptr;
        std::function<QWidget*()> makeFrame;
    };
    QVBoxLayout* layout_;
    std::vector<Item> items_;
    int unfolded_ = -1;
};

}  // namespace orteva
