/*
 * Paints the pictures of the link settings window in code, one painter function for each kind of
 * link. Draw gives each painter a transparent, antialiased 72×72 pixmap, and MakeLinkPictures
 * stores each result at its LinkPicture index in a vector of kLinkPictureCount elements. Every
 * painter uses fixed coordinates inside the 72-pixel square, and Vertical supplies the
 * top-to-bottom shading for the bodies. Within a painter, shapes drawn later cover earlier ones,
 * so the order of the calls is the stacking order.
 */
#include "gui/links/link_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace orteva {
namespace {

// The painters' coordinates are fixed numbers for this size; changing it would crop or shrink the
// drawings but not rescale them.
constexpr int kSize = 72;

QPixmap Draw(const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap has undefined contents, so it is cleared to transparent before painting. This
    // also lets the picture sit on any theme's background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return pixmap;
}

QLinearGradient Vertical(int top, int bottom, const QColor& light, const QColor& dark) {
    // x stays 0 at both ends, so the colour changes only with y: light at `top`, dark at `bottom`.
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

// A desk modem with its lights, and a telephone handset lying on it.
void PaintModem(QPainter& p) {
    p.setPen(QPen(QColor(0x3a, 0x3a, 0x3a), 2));
    p.setBrush(Vertical(36, 64, QColor(0xd8, 0xd8, 0xd8), QColor(0x8c, 0x8c, 0x8c)));
    p.drawRoundedRect(QRectF(6, 36, 60, 26), 5, 5);
    const QColor lights[] = {Qt::green, Qt::green, QColor(0xff, 0xa0, 0x00), Qt::red};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(lights[i]);
        // Four lights at x 16, 25, 34 and 43, all on y 54 near the bottom of the body.
        p.drawEllipse(QPointF(16 + i * 9, 54), 2.5, 2.5);
    }
    QPainterPath handset;
    handset.moveTo(10, 28);
    // The outer arc goes left to right and the inner arc comes back right to left, so the closed
    // path is a curved band rather than a filled half disc.
    handset.cubicTo(10, 8, 62, 8, 62, 28);
    handset.lineTo(50, 30);
    handset.cubicTo(50, 20, 22, 20, 22, 30);
    handset.closeSubpath();
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawPath(handset);
}

// A nine-pin D-sub plug.
void PaintRs232(QPainter& p) {
    QPainterPath shell;
    shell.moveTo(6, 20);
    shell.lineTo(66, 20);
    shell.lineTo(58, 52);
    shell.lineTo(14, 52);
    shell.closeSubpath();
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.setBrush(Vertical(20, 52, QColor(0xee, 0xee, 0xee), QColor(0x9a, 0x9a, 0x9a)));
    p.drawPath(shell);
    p.setBrush(QColor(0xc8, 0xa0, 0x30));
    p.setPen(QPen(QColor(0x60, 0x48, 0x10), 1));
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(18 + i * 9, 30), 3, 3);
    // The second row of four pins is shifted half a pitch (4.5) from the first row of five, at x
    // 22.5 to 49.5.
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(22.5 + i * 9, 42), 3, 3);
    p.setBrush(QColor(0x60, 0x60, 0x60));
    // Two screw heads at x 3 and 69, just outside the shell's top corners at x 6 and 66.
    p.drawEllipse(QPointF(3, 36), 2.5, 2.5);
    p.drawEllipse(QPointF(69, 36), 2.5, 2.5);
}

// An optical head: a round reading head sending light at the meter.
void PaintOpto(QPainter& p) {
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    p.setBrush(Vertical(14, 58, QColor(0x70, 0x70, 0x70), QColor(0x20, 0x20, 0x20)));
    p.drawEllipse(QRectF(4, 14, 44, 44));
    p.setBrush(QColor(0xff, 0x30, 0x20));
    p.drawEllipse(QPointF(26, 36), 7, 7);
    // Three rays leave the head's right side: one straight and two slanted outwards.
    p.setPen(QPen(QColor(0xff, 0x50, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 36), QPointF(68, 36));
    p.drawLine(QPointF(48, 26), QPointF(64, 16));
    p.drawLine(QPointF(48, 46), QPointF(64, 56));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 58), QPointF(6, 70));  // the cable
}

// A mobile telephone with its aerial.
void PaintGsm(QPainter& p) {
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, 16), QPointF(48, 4));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    p.setBrush(Vertical(14, 70, QColor(0x50, 0x60, 0x78), QColor(0x18, 0x20, 0x30)));
    p.drawRoundedRect(QRectF(20, 14, 34, 56), 6, 6);
    p.setBrush(QColor(0xa8, 0xd8, 0x90));
    p.drawRect(QRectF(25, 20, 24, 18));
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(26 + column * 8, 43 + row * 8, 6, 5));
}

// Three computers on one network line.
void PaintEthernet(QPainter& p) {
    p.setPen(QPen(QColor(0x10, 0x60, 0x20), 3));
    p.drawLine(QPointF(8, 60), QPointF(64, 60));
    for (int i = 0; i < 3; ++i) {
        // Places the computers at x 6, 28 and 50. Each one is 16 wide, so its drop line at x + 8
        // comes from its centre.
        const double x = 6 + i * 22;
        p.setPen(QPen(QColor(0x10, 0x60, 0x20), 2));
        p.drawLine(QPointF(x + 8, 44), QPointF(x + 8, 60));
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
        p.setBrush(Vertical(20, 40, QColor(0x9c, 0xc8, 0xff), QColor(0x20, 0x58, 0xb0)));
        p.drawRect(QRectF(x, 24, 16, 14));
        p.setBrush(QColor(0xb0, 0xb0, 0xb0));
        p.drawRect(QRectF(x + 2, 39, 12, 5));
    }
    p.setBrush(QColor(0x10, 0x90, 0x30));
    // The gateway dot has no outline, and the pen is set again for its drop line.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(36, 10), 7, 7);  // the gateway
    p.setPen(QPen(QColor(0x10, 0x60, 0x20), 2));
    p.drawLine(QPointF(36, 17), QPointF(36, 24));
}

}  // namespace

std::vector<QPixmap> MakeLinkPictures() {
    std::vector<QPixmap> pictures(kLinkPictureCount);
    // Each picture is assigned by its enum index, so the vector order follows LinkPicture whatever
    // order these calls run in.
    pictures[kModemPicture] = Draw(PaintModem);
    pictures[kRs232Picture] = Draw(PaintRs232);
    pictures[kOptoPicture] = Draw(PaintOpto);
    pictures[kGsmPicture] = Draw(PaintGsm);
    pictures[kEthernetPicture] = Draw(PaintEthernet);
    return pictures;
}

}  // namespace orteva
