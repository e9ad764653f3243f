/*
 * A label that emits clicked on a left-button release inside itself, shows a hand pointer only
 * while enabled, and, when hover underlining is on, underlines its text while the mouse is over
 * it.
 */
#include "gui/widgets/link_label.h"

#include <QMouseEvent>

namespace orteva {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Checking the release point lets a press that is dragged off the label end without a click.
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    if (hoverUnderline_ && isEnabled()) SetUnderline(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    // Leaving the label means the mouse is over the rest of its group.
    if (hoverUnderline_) SetUnderline(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::changeEvent(event);
}

void LinkLabel::SetUnderline(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

}  // namespace orteva
