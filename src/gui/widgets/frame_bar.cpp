/*
 * Keeps a vertical list of title buttons, each with an optional frame that is built on first
 * unfold and inserted right after its title; a trailing stretch holds everything at the top. Only
 * items given a frame factory have checkable titles. Unfolding one shows its frame and checks its
 * title while hiding and unchecking the others.
 */
#include "gui/widgets/frame_bar.h"

namespace orteva {

FrameBar::FrameBar(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(4, 4, 4, 4);
    layout_->setSpacing(2);
    layout_->addStretch(1);
}

int FrameBar::AddItem(const QString& caption, std::function<QWidget*()> makeFrame) {
    // Indexes follow insertion order and are never reused, since items are only appended.
    const int index = static_cast<int>(items_.size());
    auto* title = new QToolButton(this);
    title->setText(caption);
    title->setToolButtonStyle(Qt::ToolButtonTextOnly);
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    title->setMinimumHeight(28);
    title->setCheckable(static_cast<bool>(makeFrame));
    title->setCursor(Qt::PointingHandCursor);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // Each item is a title followed by room for its frame; the stretch stays last.
    layout_->insertWidget(layout_->count() - 1, title);
    items_.push_back(Item{title, nullptr, std::move(makeFrame)});
    // The lambda captures the index, not the Item, so it stays valid when items_ reallocates.
    connect(title, &QToolButton::clicked, this, [this, index] {
        if (items_[index].makeFrame) Unfold(index);
        emit itemClicked(index);
    });
    return index;
}

void FrameBar::SetItemVisible(int index, bool visible) {
    items_.at(index).title->setVisible(visible);
}

bool FrameBar::ItemVisible(int index) const { return !items_.at(index).title->isHidden(); }

void FrameBar::Unfold(int index) {
    Item& item = items_.at(index);
    if (!item.makeFrame) return;
    if (!item.frame) {
        item.frame = item.makeFrame();
        // The frame sits right below its title.
        layout_->insertWidget(layout_->indexOf(item.title) + 1, item.frame);
    }
    for (int i = 0; i < Count(); ++i) {
        Item& other = items_[i];
        if (other.frame) other.frame->setVisible(i == index);
        if (other.title->isCheckable()) other.title->setChecked(i == index);
    }
    unfolded_ = index;
}

}  // namespace orteva
