/*
 * Builds a framed column of clickable labels, one per entry in order, enabling and connecting only
 * those with an action; labels keeps them in that order so owners can reach them by index.
 */
#include "gui/app/main_frame.h"

#include <QVBoxLayout>

namespace orteva {

LabelFrame::LabelFrame(const std::vector<FrameEntry>& entries, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 2, 4);
    for (const FrameEntry& entry : entries) {
        auto* label = new LinkLabel(entry.caption);
        label->setEnabled(static_cast<bool>(entry.action));
        if (entry.action) connect(label, &LinkLabel::clicked, this, entry.action);
        layout->addWidget(label);
        labels.push_back(label);
    }
}

}  // namespace orteva
