/*
 * Paints the program's badges and logo into square transparent pixmaps at any requested size, with
 * every coordinate derived from that size so the drawing scales. DrawPicture looks up a colour
 * pair and a symbol for the picture, fills a rounded square with a vertical gradient between the
 * two colours and centres the symbol in white on it; DrawLogo draws a fixed ring and drop.
 */
#include "gui/widgets/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orteva {
namespace {

struct Badge {
    QColor top;
    QColor bottom;
    QString symbol;
};

Badge BadgeOf(Picture picture) {
    switch (picture) {
        case Picture::Configuration:
            return {QColor(86, 140, 214), QColor(38, 84, 160), "К"};
        case Picture::CurrentValues:
            return {QColor(236, 120, 76), QColor(188, 60, 40), "t°"};
        case Picture::Archives:
            return {QColor(110, 180, 110), QColor(50, 120, 60), "А"};
        case Picture::Totals:
            return {QColor(160, 120, 200), QColor(100, 60, 150), "Σ"};
        case Picture::Events:
            return {QColor(240, 190, 70), QColor(200, 130, 20), "!"};
        case Picture::Link:
            return {QColor(90, 170, 200), QColor(30, 110, 150), "↔"};
        case Picture::Settings:
            return {QColor(150, 150, 160), QColor(90, 90, 105), "Н"};
        case Picture::Support:
            return {QColor(80, 180, 170), QColor(30, 120, 110), "www"};
        case Picture::About:
            return {QColor(120, 150, 220), QColor(60, 80, 170), "i"};
        case Picture::Modem:
            return {QColor(200, 110, 150), QColor(140, 50, 100), "☎"};
    }
    // Reached only for a value outside the enumerators, which then gets a grey badge with a
    // question mark.
    return {Qt::gray, Qt::darkGray, "?"};
}

}  // namespace

QPixmap DrawPicture(Picture picture, int size) {
    const Badge badge = BadgeOf(picture);
    QPixmap pixmap(size, size);
    // The transparent fill keeps the corners outside the rounded square see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, badge.top);
    fill.setColorAt(1, badge.bottom);
    p.setBrush(fill);
    p.setPen(QPen(badge.bottom.darker(130), 1));
    // Insetting by one pixel keeps the one-pixel outline inside the pixmap; the corner radius is a
    // fifth of the size, so a 40 px badge gets 8 px corners.
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
    QFont font = p.font();
    font.setBold(true);
    // Symbols of more than two characters get a third of the size instead of half so that they
    // fit: 16 px rather than 24 px at size 48.
    font.setPixelSize(badge.symbol.size() > 2 ? size / 3 : size / 2);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, badge.symbol);
    return pixmap;
}

QPixmap DrawLogo(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A drop of hot water in a ring: the heat meter's business.
    p.setPen(QPen(QColor(40, 80, 150), size / 16.0));
    p.setBrush(QColor(235, 242, 252));
    p.drawEllipse(QRectF(size * 0.06, size * 0.06, size * 0.88, size * 0.88));
    QPainterPath drop;
    drop.moveTo(size * 0.5, size * 0.2);
    drop.cubicTo(size * 0.3, size * 0.45, size * 0.28, size * 0.55, size * 0.3, size * 0.62);
    drop.cubicTo(size * 0.35, size * 0.82, size * 0.65, size * 0.82, size * 0.7, size * 0.62);
    drop.cubicTo(size * 0.72, size * 0.55, size * 0.7, size * 0.45, size * 0.5, size * 0.2);
    QLinearGradient hot(0, size * 0.2, 0, size * 0.8);
    hot.setColorAt(0, QColor(250, 160, 60));
    hot.setColorAt(1, QColor(210, 50, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(hot);
    p.drawPath(drop);
    return pixmap;
}

}  // namespace orteva
